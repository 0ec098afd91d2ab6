#include "play/EffectSonic.h"

#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "play/FieldBox.h"

namespace zabo {

void EffectSonic::OnStart() {
  spriteRenderer_ = Ref<SpriteRenderer>(Object().GetComponent<SpriteRenderer>());
  Tweens::Scale(Object(), {5, 5, 1}, 1).SetEase(Ease::OutQuint).Delay(0.25f).Unscaled();
  if (!spriteRenderer_) return;
  // Grown to five times the fruit, the ring would spill over the walls and, round a fruit just
  // dealt, over the score board: it stays in the box.
  spriteRenderer_->WorldClip(FieldBox::Clip(GetEngine(), false));
  Ref<EffectSonic> self(this);
  Tweens::Fade(*spriteRenderer_, 0, 1.1f)
      .SetEase(Ease::OutQuint)
      .Delay(0.25f)
      .Unscaled()
      .OnComplete([self] {
        if (self) self->DestroyEffect();
      });
}

void EffectSonic::DestroyEffect() {
  GetEngine().Destroy(Object());
}

}  // namespace zabo
