#include "platform/ui/EventSystem.h"

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace zabo {
namespace {
// The event systems that are enabled, latest last; the last one is current.
std::vector<Ref<EventSystem>>& EnabledSystems() {
  static std::vector<Ref<EventSystem>> list;
  return list;
}

// The scrolling list that holds `object`, if any.
ScrollRect* ScrollRectAbove(SceneObject* object) {
  for (; object; object = object->Parent())
    if (auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->IsActiveAndEnabled())
      return scroll;
  return nullptr;
}
}  // namespace

EventSystem* EventSystem::Current() {
  auto& list = EnabledSystems();
  while (!list.empty() && !list.back()) list.pop_back();
  return list.empty() ? nullptr : list.back().Get();
}

SceneObject* EventSystem::Selected() {
  EventSystem* current = Current();
  return current ? current->CurrentSelected() : nullptr;
}

void EventSystem::OnEnable() {
  EnabledSystems().emplace_back(this);
}

void EventSystem::OnDisable() {
  auto& list = EnabledSystems();
  std::erase_if(list, [this](const Ref<EventSystem>& e) { return !e || e.Get() == this; });
  if (Selectable* pressed = pressed_.Get()) pressed->PointerUp({}, false);
  pressed_.Reset();
  refused_.Reset();
}

void EventSystem::OnUpdate() {
  Process();
}

SceneObject* EventSystem::CurrentSelected() {
  Process();
  return selected_.Get();
}

void EventSystem::SetSelected(SceneObject* object) {
  selected_ = Ref<SceneObject>(object);
}

bool EventSystem::IsPointerOverWidget() {
  Process();
  const auto nodes = UiTree::Collect(GetEngine());
  return UiTree::Raycast(nodes, GetEngine().GetInput().PointerPosition()) != nullptr;
}

void EventSystem::Process() {
  if (Current() != this || IsDestroyed()) return;
  Engine& engine = GetEngine();
  // The pointer's state of a frame is read right before the frame's clock advances, so the
  // clock tells frames apart; between two frames it still shows the last one, which keeps a
  // question asked between frames from handling the last frame's presses a second time.
  const double now = engine.GetTime().unscaledTime;
  if (processedTime_ == now) return;
  // Stored before any handler runs, so a click handler that asks for the selection comes straight
  // back here without handling the press again.
  processedTime_ = now;

  const Input& input = engine.GetInput();
  const bool pressed = input.PressedThisFrame(), released = input.ReleasedThisFrame();
  if (pressed && released) {
    if (input.PointerHeld()) {  // released, then pressed again within the frame
      Up(input.ReleasePosition());
      Down(input.PressPosition());
    } else {  // a whole tap within the frame
      Down(input.PressPosition());
      Drag(input.ReleasePosition());
      Up(input.ReleasePosition());
    }
  } else if (pressed) {
    Down(input.PressPosition());
  } else if (released) {
    // The release point may be far from the last one seen. Dragging there first lets a quick swipe
    // become a scroll instead of a click.
    Drag(input.ReleasePosition());
    Up(input.ReleasePosition());
  }
  if (input.PointerHeld() && !released) Drag(input.PointerPosition());
  if (input.WheelThisFrame() != 0) {
    const auto nodes = UiTree::Collect(engine);
    const UiNode* hit = UiTree::Raycast(nodes, input.PointerPosition());
    if (ScrollRect* scroll = hit ? ScrollRectAbove(&hit->graphic->Object()) : nullptr)
      scroll->Wheel(input.WheelThisFrame());
  }
}

void EventSystem::Down(Vec2 point) {
  const auto nodes = UiTree::Collect(GetEngine());
  const UiNode* hit = UiTree::Raycast(nodes, point);
  scroll_ = Ref<ScrollRect>(hit ? ScrollRectAbove(&hit->graphic->Object()) : nullptr);
  scrolling_ = false;
  pressPoint_ = point;
  Selectable* handler = hit ? UiTree::HandlerOf(hit->graphic) : nullptr;
  refused_.Reset();
  if (!handler || !handler->Interactable()) {
    selected_.Reset();
    pressed_.Reset();
    if (handler) refused_ = Ref<Selectable>(handler);
    return;
  }
  selected_ = Ref<SceneObject>(&handler->Object());
  pressed_ = Ref<Selectable>(handler);
  handler->PointerDown(point, UiTree::Resolve(handler->Object()));
}

void EventSystem::Drag(Vec2 point) {
  if (ScrollRect* scroll = scroll_.Get()) {
    if (!scrolling_ && std::abs(point.y - pressPoint_.y) > ScrollRect::kDragThreshold) {
      scrolling_ = true;
      if (Selectable* pressed = pressed_.Get()) pressed->PointerUp(point, false);
      pressed_.Reset();
      refused_.Reset();
      scroll->BeginDrag(pressPoint_.y);
    }
    if (scrolling_) {
      scroll->DragTo(point.y);
      return;
    }
  }
  Selectable* handler = pressed_.Get();
  if (!handler || !handler->IsPressed()) return;
  handler->PointerDrag(point, UiTree::Resolve(handler->Object()));
}

void EventSystem::Up(Vec2 point) {
  if (ScrollRect* scroll = scroll_.Get(); scroll && scrolling_) scroll->EndDrag();
  scroll_.Reset();
  scrolling_ = false;
  Selectable* handler = pressed_.Get();
  pressed_.Reset();
  Selectable* refused = refused_.Get();
  refused_.Reset();
  if (!handler && !refused) return;
  const auto nodes = UiTree::Collect(GetEngine());
  const UiNode* hit = UiTree::Raycast(nodes, point);
  Selectable* under = hit ? UiTree::HandlerOf(hit->graphic) : nullptr;
  if (handler) handler->PointerUp(point, under == handler);
  // Still pale as it is let go: it turned the whole tap down.
  if (refused && under == refused && !refused->Interactable()) refused->RefusedTap();
}

}  // namespace zabo
