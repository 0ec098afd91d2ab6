#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace zabo {

// A push button: a press and a release over it raise OnClick, while it is interactable. Its look
// is the Image (and Text) on its object and children; the button shrinks a little while held.
class Button : public Selectable {
  ZABO_COMPONENT(Button)
 public:
  Button() = default;
  Event<>& OnClick() { return onClick_; }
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

 private:
  void Raise();
  Event<> onClick_;
};

}  // namespace zabo
