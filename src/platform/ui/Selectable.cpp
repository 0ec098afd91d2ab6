/*
 * Keeps the pressed and interactable states and shows them as a shrink and a tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace zabo {
namespace {
constexpr float kPressedScale = 0.94f;
}

void Selectable::Interactable(bool interactable) {
  interactable_ = interactable;
  // Ends a press under way, or the widget would stay shrunk. The call is virtual, so a subclass
  // sees this release too, with `over` false because the pointer was not let go on it.
  if (!interactable && pressed_) PointerUp({}, false);
}

zabo::Color Selectable::StateTint() const {
  if (!interactable_) return {0.82f, 0.80f, 0.78f, 0.55f};
  if (pressed_) return {0.9f, 0.9f, 0.9f, 1};
  return zabo::Color::White();
}

void Selectable::PointerDown(Vec2, const UiDrawContext&) {
  pressed_ = true;
  // Answers the press at once with a small shrink of the whole widget.
  if (auto* rt = Object().GetComponent<RectTransform>()) rt->VisualScale(kPressedScale);
}

void Selectable::PointerUp(Vec2, bool) {
  pressed_ = false;
  if (auto* rt = Object().GetComponent<RectTransform>()) rt->VisualScale(1);
}

void Selectable::OnDisable() {
  if (pressed_) PointerUp({}, false);
}

}  // namespace zabo
