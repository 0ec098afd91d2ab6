#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace zabo {

// A push button: a press and a release over it raise OnClick, while it is interactable; while it
// is not, the same tap raises OnRefused instead, so that a pale button can say why. Its look is
// the Image (and Text) on its object and children; the button shrinks a little while held.
class Button : public Selectable {
  ZABO_COMPONENT(Button)
 public:
  Button() = default;
  Event<>& OnClick() { return onClick_; }
  // A tap on it while it is active but not interactable. Click() never raises it: a key that
  // answers with a button is not a finger on it.
  Event<>& OnRefused() { return onRefused_; }
  // Raised before the button's own OnClick on every click of any button, for what answers every
  // press alike (the click sound). A handler that belongs to an object removes itself when the
  // object goes. Main thread only.
  static Event<Button&>& OnAnyClick() {
    static Event<Button&> anyClick;
    return anyClick;
  }
  // Clicks it as a tap would, when it is interactable and active; false when it was not.
  bool Click();

 protected:
  void PointerUp(Vec2 point, bool over) override;
  void RefusedTap() override;

 private:
  void Raise();
  Event<> onClick_;
  Event<> onRefused_;
};

}  // namespace zabo
