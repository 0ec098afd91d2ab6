#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class SceneObject;
class ScrollRect;
class Selectable;

// Hands the pointer to the user interface once per frame: a press goes to the topmost widget
// under it (a raycast target with no widget, such as a blocking panel, takes it and does
// nothing), a release over the pressed button clicks it, a held press drags a slider. A tap on a
// widget that is not interactable is handed to it as refused (Selectable::RefusedTap). A press
// inside a scrolling list that moves further than a tap would becomes a drag of the list, and the
// button it started on is let go without a click; the wheel scrolls the list under the pointer. A
// press on a widget makes it the selected widget; a press anywhere else clears the selection.
//
// The most recently enabled event system is the current one; put one in every scene or one that
// survives scene loads. It handles the frame's pointer in its every-frame moment, or earlier, as
// soon as anyone asks it about this frame, so that game code reading the selection in its own
// every-frame moment always sees this frame's presses whatever the order of components.
class EventSystem : public Component {
  ZABO_COMPONENT(EventSystem)
 public:
  EventSystem() = default;
  EventSystem(const EventSystem& other) : Component(other) {}

  static EventSystem* Current();
  // The selected widget's object of the current event system, or none.
  static SceneObject* Selected();

  SceneObject* CurrentSelected();
  void SetSelected(SceneObject* object);
  // True when a raycast target of the user interface is under the pointer now.
  bool IsPointerOverWidget();
  // Handles this frame's pointer, once: asking again within the frame (or before the next
  // one) changes nothing.
  void Process();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void Down(Vec2 point);
  void Up(Vec2 point);
  void Drag(Vec2 point);

  Ref<Selectable> pressed_;
  Ref<Selectable> refused_;  // pressed while not interactable; told if released over it
  Ref<ScrollRect> scroll_;   // the list under the press, if any
  Vec2 pressPoint_{};
  bool scrolling_ = false;
  Ref<SceneObject> selected_;
  double processedTime_ = -1;
};

}  // namespace zabo
