/*
 * Turns releases, refused taps and direct Click calls into the button's events.
 */
#include "platform/ui/Button.h"

namespace zabo {

void Button::PointerUp(Vec2 point, bool over) {
  // Decided before the base class handles the release, so it rests on the state beforehand.
  const bool click = over && IsPressed() && Interactable() && IsActiveAndEnabled();
  Selectable::PointerUp(point, over);
  if (click) Raise();
}

void Button::RefusedTap() {
  if (!Interactable() && IsActiveAndEnabled()) onRefused_.Raise();
}

bool Button::Click() {
  if (!Interactable() || !IsActiveAndEnabled()) return false;
  Raise();
  return true;
}

void Button::Raise() {
  OnAnyClick().Raise(*this);
  onClick_.Raise();
}

}  // namespace zabo
