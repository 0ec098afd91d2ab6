#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace zabo {

// A push button: a press and a release over it raise OnClick, while it is interactable. Its look
// is the Image (and Text) on its object and children; the button shrinks a little while held.
class Button : public Selectable {
  ZABO_COMPONENT(Button)
 public:
  Button() = default;
  Event<>& OnClick() { return onClick_; }

 protected:
  void PointerUp(Vec2 point, bool over) override;

 private:
  Event<> onClick_;
};

}  // namespace zabo
