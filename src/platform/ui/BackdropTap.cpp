/*
 * Pairs a press with a later release and raises the tap when a UI raycast hits this object's own
 * graphic at both points. Enabling the object forgets any press under way.
 */
#include "platform/ui/BackdropTap.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/ui/UiTree.h"

namespace zabo {

void BackdropTap::OnEnable() {
  shownAt_ = GetEngine().GetTime().unscaledTime;
  pressed_ = false;
}

bool BackdropTap::OnBackdrop(Vec2 point) const {
  const auto nodes = UiTree::Collect(GetEngine());
  const UiNode* hit = UiTree::Raycast(nodes, point);
  return hit && &hit->graphic->Object() == &Object();
}

void BackdropTap::OnUpdate() {
  Engine& engine = GetEngine();
  if (engine.GetTime().unscaledTime <= shownAt_) return;  // the frame that showed it
  const Input& input = engine.GetInput();
  const bool press = input.PressedThisFrame(), release = input.ReleasedThisFrame();
  auto let_go = [&] {
    // The flag is cleared before the hit test and the event, so one press yields one tap at most,
    // and a release elsewhere cancels it.
    if (std::exchange(pressed_, false) && OnBackdrop(input.ReleasePosition())) onTap_.Raise();
  };
  // Released and pressed again within the frame: the release ends the earlier press.
  if (press && release && input.PointerHeld()) {
    let_go();
    pressed_ = OnBackdrop(input.PressPosition());
    return;
  }
  if (press) pressed_ = OnBackdrop(input.PressPosition());
  if (release) let_go();
}

}  // namespace zabo
