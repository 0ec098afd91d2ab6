#include "play/FieldBox.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PolygonCollider.h"
#include "play/PlayTags.h"

namespace zabo {
namespace {

// High enough above the walls to be open for anything that flies out of the box's mouth.
constexpr float kOpenTop = 100;

struct Extent {
  float left, right, bottom, top;
};

Extent WorldExtent(const PolygonCollider& collider) {
  const SceneObject& object = collider.Object();
  const Vec3 p = object.Position(), s = object.LossyScale();
  constexpr float inf = std::numeric_limits<float>::infinity();
  Extent e{inf, -inf, inf, -inf};
  for (Vec2 v : collider.Outline()) {
    const float x = p.x + v.x * s.x, y = p.y + v.y * s.y;
    e = {std::min(e.left, x), std::max(e.right, x), std::min(e.bottom, y), std::max(e.top, y)};
  }
  return e;
}

}  // namespace

std::optional<Rect> FieldBox::Interior(const Engine& engine) {
  const std::vector<PolygonCollider*> colliders = engine.FindObjectsOfType<PolygonCollider>();
  std::optional<Extent> leftWall, rightWall;
  for (const PolygonCollider* collider : colliders) {
    if (collider->Object().Tag() != PlayTags::kSideStage || collider->Outline().empty()) continue;
    const Extent e = WorldExtent(*collider);
    const float centre = (e.left + e.right) / 2;
    if (!leftWall || centre < (leftWall->left + leftWall->right) / 2) leftWall = e;
    if (!rightWall || centre > (rightWall->left + rightWall->right) / 2) rightWall = e;
  }
  if (!leftWall || !rightWall || leftWall->right >= rightWall->left) return std::nullopt;
  const float left = leftWall->right, right = rightWall->left;
  const float top = std::min(leftWall->top, rightWall->top);
  // The floor: a solid part that spans the whole width between the walls, its top the highest
  // such below the walls' top. Without one, the walls' feet.
  float floor = std::min(leftWall->bottom, rightWall->bottom);
  for (const PolygonCollider* collider : colliders) {
    const std::string& tag = collider->Object().Tag();
    if (collider->IsTrigger() || tag == PlayTags::kSideStage || tag == PlayTags::kRepublic ||
        collider->Outline().empty())
      continue;
    const Extent e = WorldExtent(*collider);
    if (e.left <= left && e.right >= right && e.top < top) floor = std::max(floor, e.top);
  }
  return Rect{left, floor, right - left, top - floor};
}

std::optional<Rect> FieldBox::Clip(const Engine& engine, bool openTop) {
  std::optional<Rect> box = Interior(engine);
  if (box && openTop) box->h = kOpenTop - box->y;
  return box;
}

}  // namespace zabo
