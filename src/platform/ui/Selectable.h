#pragma once

#include "platform/Math.h"
#include "platform/ui/Graphic.h"

namespace zabo {

class EventSystem;

// A widget that takes the pointer: buttons and sliders. It is itself a raycast target covering
// its rectangle (so a button needs no picture to be pressed) and it shades its object's subtree
// while pressed or not interactable.
class Selectable : public Graphic {
 public:
  bool Interactable() const { return interactable_; }
  void Interactable(bool interactable);
  // Between a press on it and the release.
  bool IsPressed() const { return pressed_; }
  // The shading of its subtree for its current state.
  virtual zabo::Color StateTint() const;

  void Draw(DrawList&, const UiDrawContext&) const override {}

 protected:
  Selectable() : Graphic(zabo::Color::White(), true) {}
  Selectable(const Selectable& other) : Graphic(other), interactable_(other.interactable_) {}

  friend class EventSystem;
  virtual void PointerDown(Vec2 point, const UiDrawContext& at);
  virtual void PointerDrag(Vec2, const UiDrawContext&) {}
  // `over`: the release happened over this widget.
  virtual void PointerUp(Vec2 point, bool over);
  // A press and a release over it while it was not interactable: a tap that it turned down.
  virtual void RefusedTap() {}
  void OnDisable() override;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace zabo
