#include "play/DropGuide.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "play/BreadController.h"
#include "play/MainManager.h"

namespace zabo {

void DropGuide::OnUpdate() {
  auto* sprite = Object().GetComponent<SpriteRenderer>();
  if (!sprite) return;
  BreadController* held = field ? field->nowBreadController.Get() : nullptr;
  const bool show = held && field->GetGameState() == GameState::MOVE;
  Color c = sprite->Color();
  c.a = show ? 0.8f : 0;
  sprite->Color(c);
  if (!show) return;
  // The guide's picture hangs from its top: its pivot is at the upper end.
  const Vec3 p = held->Object().Position();
  Object().Position({p.x, p.y, 0});
}

}  // namespace zabo
