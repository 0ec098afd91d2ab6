#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class SpriteRenderer;

// The ring that grows and fades where a merge made a fruit. It runs by itself on its first frame,
// on real time, so it finishes even while the game is frozen at its end.
class EffectSonic : public Component {
  ZABO_COMPONENT(EffectSonic)
 public:
  EffectSonic() = default;
  EffectSonic(const EffectSonic& other) : Component(other) {}

  void DestroyEffect();

 protected:
  void OnStart() override;

 private:
  Ref<SpriteRenderer> spriteRenderer_;
};

}  // namespace zabo
