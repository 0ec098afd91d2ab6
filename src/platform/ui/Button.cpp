#include "platform/ui/Button.h"

namespace zabo {

void Button::PointerUp(Vec2 point, bool over) {
  const bool click = over && IsPressed() && Interactable() && IsActiveAndEnabled();
  Selectable::PointerUp(point, over);
  if (click) onClick_.Raise();
}

}  // namespace zabo
