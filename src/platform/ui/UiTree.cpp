#include "platform/ui/UiTree.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/render/CanvasShape.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PopMotion.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace zabo {
namespace {

// A canvas below an enabled one is visited as part of it; starting from it as well would list its
// graphics twice.
bool UnderAnotherCanvas(const SceneObject& object) {
  for (SceneObject* p = object.Parent(); p; p = p->Parent())
    if (Canvas* c = p->GetComponent<Canvas>(); c && c->Enabled()) return true;
  return false;
}

// The drawing-only motion of one object this frame: its own (a drift), and that of a panel
// opening or closing above it.
struct Motion {
  float scale = 1;
  Vec2 offset{};
  float alpha = 1;
  bool Any() const { return scale != 1 || offset.x != 0 || offset.y != 0 || alpha != 1; }
};

// What a widget straight under a canvas (or under a layer over all of it) is laid out in. Pinned to
// a point of the screen (a score at the top, a button in a corner) it keeps inside the safe area;
// stretched across (a backdrop, a background) it reaches the real edges. Each direction on its own.
Rect ParentRect(const RectTransform& rt, const UiDrawContext& parent) {
  using Area = RectTransform::Area;
  if (!parent.safe || rt.CanvasArea() == Area::Whole) return parent.local;
  Rect r = parent.local;
  const Rect& safe = *parent.safe;
  const bool always = rt.CanvasArea() == Area::Safe;
  if (always || rt.AnchorMin().x == rt.AnchorMax().x) {
    r.x = safe.x;
    r.w = safe.w;
  }
  if (always || rt.AnchorMin().y == rt.AnchorMax().y) {
    r.y = safe.y;
    r.h = safe.h;
  }
  return r;
}

// Lays out `object` inside its parent's context: its rectangle, then its scale about its pivot,
// then, for the drawing, its motion.
UiDrawContext Place(const SceneObject& object, const UiDrawContext& parent, bool isRoot,
                    const Motion& motion = {}) {
  UiDrawContext c = parent;
  const RectTransform* rt = object.GetComponent<RectTransform>();
  c.local = isRoot || !rt ? parent.local : rt->LocalRect(ParentRect(*rt, parent));
  // A layer over the whole canvas (a dimming, a dialog's backdrop) passes the safe area on.
  if (c.safe && !(c.local == parent.local)) c.safe.reset();
  const Vec3 s3 = object.LocalScale();
  // A pressed button's shrink is part of what the pointer sees, as it always was: a release
  // near its edge counts as one off it.
  const float visual = (rt ? rt->VisualScale() : 1) * motion.scale;
  const Vec2 s{s3.x * visual, s3.y * visual};
  if (s.x != 1 || s.y != 1 || motion.offset.x != 0 || motion.offset.y != 0) {
    const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
    const Vec2 p{c.local.x + pivot.x * c.local.w, c.local.y + pivot.y * c.local.h};
    // local -> parent space: p + (q - p) * s (+ the motion's shift); then the parent's mapping.
    c.offset = {parent.offset.x + parent.scale.x * (p.x - p.x * s.x + motion.offset.x),
                parent.offset.y + parent.scale.y * (p.y - p.y * s.y + motion.offset.y)};
    c.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
  }
  c.tint.a *= motion.alpha;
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
  c.local = CanvasShape::Whole();
  c.safe = CanvasShape::SafeRect();
  return c;
}

struct Walk {
  double now;
  std::vector<UiNode>& out;
  int sortingOrder = 0;
};

// `grow`: the panel that a pop motion above is scaling, and by how much.
void Visit(const SceneObject& object, const UiDrawContext& parentDraw,
           const UiDrawContext& parentHit, bool isRoot, bool raycastable,
           std::pair<const SceneObject*, float> grow, Walk& walk) {
  if (object.IsDestroyed()) return;
  Motion motion;
  const PopMotion* pop = object.GetComponent<PopMotion>();
  if (!object.ActiveSelf()) {
    // A closing panel is still drawn until it has shrunk away, but no longer takes the pointer.
    if (!pop || pop->IsDestroyed() || !pop->Closing(walk.now)) return;
    raycastable = false;
  }
  if (pop && !pop->IsDestroyed()) {
    const PopMotion::Pose pose = pop->PoseAt(walk.now);
    motion.alpha = pose.alpha;
    grow = {pop->Panel() ? pop->Panel() : &object, pose.scale};
  }
  if (const auto* rt = object.GetComponent<RectTransform>()) {
    motion.scale = rt->MotionScale();
    motion.offset = rt->MotionOffset();
  }
  if (grow.first == &object) motion.scale *= grow.second;
  const UiDrawContext c = Place(object, parentDraw, isRoot, motion);
  // Without motion above it or on it, the pointer sees what is drawn.
  const bool moved = motion.Any() || &parentDraw != &parentHit;
  const UiDrawContext hit = moved ? Place(object, parentHit, isRoot) : c;
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled())
    raycastable = raycastable && group->BlocksRaycasts();
  for (const auto& component : object.Components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (graphic && !graphic->IsDestroyed() && graphic->Enabled())
      walk.out.push_back({graphic, c, hit, raycastable, walk.sortingOrder});
  }
  for (const auto& child : std::vector(object.Children()))
    Visit(*child, c, moved ? hit : c, false, raycastable, grow, walk);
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
  Walk walk{engine.GetTime().unscaledTime, nodes};
  for (Canvas* canvas : canvases) {
    const UiDrawContext root = CanvasContext();
    walk.sortingOrder = canvas->SortingOrder();
    Visit(canvas->Object(), root, root, true, true, {nullptr, 1}, walk);
  }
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
    // The chain runs from the object upwards, so its last entry is the topmost. Without a canvas
    // there, that object is placed like a child of a canvas-sized parent.
    const bool root = (*it)->GetComponent<Canvas>() != nullptr && it == chain.rbegin();
    c = Place(**it, c, root);
  }
  return c;
}

const UiNode* UiTree::Raycast(const std::vector<UiNode>& nodes, Vec2 point) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if (!it->raycastable || !it->graphic->RaycastTarget()) continue;
    if (it->hit.clip && !it->hit.clip->Contains(point)) continue;
    if (it->hit.CanvasRect().Contains(point)) return &*it;
  }
  return nullptr;
}

Selectable* UiTree::HandlerOf(Graphic* hit) {
  if (!hit) return nullptr;
  if (auto* self = dynamic_cast<Selectable*>(hit)) return self;
  // A hit on a label inside a button climbs to the button, the nearest enabled Selectable.
  for (const SceneObject* o = &hit->Object(); o; o = o->Parent()) {
    for (const auto& component : o->Components())
      if (auto* sel = dynamic_cast<Selectable*>(component.get());
          sel && !sel->IsDestroyed() && sel->Enabled())
        return sel;
    // Tested after the components, so a Selectable on the canvas object itself is still found.
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace zabo
