#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace zabo {
namespace {

bool UnderAnotherCanvas(const SceneObject& object) {
  for (SceneObject* p = object.Parent(); p; p = p->Parent())
    if (Canvas* c = p->GetComponent<Canvas>(); c && c->Enabled()) return true;
  return false;
}

// Lays out `object` inside its parent's context: its rectangle, then its scale about its pivot.
UiDrawContext Place(const SceneObject& object, const UiDrawContext& parent, bool isRoot) {
  UiDrawContext c = parent;
  const RectTransform* rt = object.GetComponent<RectTransform>();
  c.local = isRoot || !rt ? parent.local : rt->LocalRect(parent.local);
  const Vec3 s3 = object.LocalScale();
  const float visual = rt ? rt->VisualScale() : 1;
  const Vec2 s{s3.x * visual, s3.y * visual};
  if (s.x != 1 || s.y != 1) {
    const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
    const Vec2 p{c.local.x + pivot.x * c.local.w, c.local.y + pivot.y * c.local.h};
    // local -> parent space: p + (q - p) * s; then the parent's own mapping.
    c.offset = {parent.offset.x + parent.scale.x * (p.x - p.x * s.x),
                parent.offset.y + parent.scale.y * (p.y - p.y * s.y)};
    c.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  }
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
    c.tint.a *= group->Alpha();
  for (const auto& component : object.Components())
    if (auto* sel = dynamic_cast<const Selectable*>(component.get());
        sel && !sel->IsDestroyed() && sel->Enabled())
      c.tint = c.tint * sel->StateTint();
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
    const Rect own = c.CanvasRect();
    c.clip = c.clip ? c.clip->Intersection(own) : own;
  }
  return c;
}

UiDrawContext CanvasContext() {
  UiDrawContext c;
  c.local = {0, 0, CanvasSize::Width, CanvasSize::Height};
  return c;
}

void Visit(const SceneObject& object, const UiDrawContext& parent, bool isRoot, bool raycastable,
           std::vector<UiNode>& out) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  const UiDrawContext c = Place(object, parent, isRoot);
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
    raycastable = raycastable && group->BlocksRaycasts();
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && !graphic->IsDestroyed() && graphic->Enabled())
      out.push_back({graphic, c, raycastable});
  }
  for (const auto& child : std::vector(object.Children()))
    Visit(*child, c, false, raycastable, out);
}

}  // namespace

std::vector<UiNode> UiTree::Collect(const Engine& engine) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : engine.FindObjectsOfType<Canvas>())
    if (canvas->IsActiveAndEnabled() && !UnderAnotherCanvas(canvas->Object()))
      canvases.push_back(canvas);
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortingOrder() < b->SortingOrder();
  });
  std::vector<UiNode> nodes;
  for (Canvas* canvas : canvases) Visit(canvas->Object(), CanvasContext(), true, true, nodes);
  return nodes;
}

UiDrawContext UiTree::Resolve(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    chain.push_back(o);
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->Enabled()) break;
  }
  UiDrawContext c = CanvasContext();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const bool root = (*it)->GetComponent<Canvas>() != nullptr && it == chain.rbegin();
    c = Place(**it, c, root);
  }
  return c;
}

const UiNode* UiTree::Raycast(const std::vector<UiNode>& nodes, Vec2 point) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->raycastable || !it->graphic->RaycastTarget()) continue;
    if (it->context.clip && !it->context.clip->Contains(point)) continue;
    if (it->context.CanvasRect().Contains(point)) return &*it;
  }
  return nullptr;
}

Selectable* UiTree::HandlerOf(Graphic* hit) {
  if (!hit) return nullptr;
  if (auto* self = dynamic_cast<Selectable*>(hit)) return self;
  for (const SceneObject* o = &hit->Object(); o; o = o->Parent()) {
    for (const auto& component : o->Components())
      if (auto* sel = dynamic_cast<Selectable*>(component.get());
          sel && !sel->IsDestroyed() && sel->Enabled())
        return sel;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace zabo
