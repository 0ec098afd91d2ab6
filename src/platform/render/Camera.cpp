#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/render/CanvasShape.h"

namespace zabo {

// Of the portrait canvas: a taller or wider canvas shows more of the world, not a bigger one. The
// view's centre is the safe area's, so that a notch or a home bar never takes from one side of
// what the portrait canvas showed.
float Camera::PixelsPerUnit() const {
  return CanvasSize::Height / (2 * size_);
}

Vec3 Camera::ScreenToWorld(Vec2 p) const {
  const Vec3 c = Object().Position();
  const float ppu = PixelsPerUnit();
  const Vec2 middle = CanvasShape::SafeRect().Center();
  return {c.x + (p.x - middle.x) / ppu, c.y + (middle.y - p.y) / ppu, 0};
}

Vec2 Camera::WorldToScreen(Vec3 w) const {
  const Vec3 c = Object().Position();
  const float ppu = PixelsPerUnit();
  const Vec2 middle = CanvasShape::SafeRect().Center();
  return {middle.x + (w.x - c.x) * ppu, middle.y - (w.y - c.y) * ppu};
}

Camera* Camera::Main() {
  if (!Engine::HasCurrent()) return nullptr;
  Engine& engine = Engine::Current();
  // Asked for every frame: the main camera found last serves as long as it still is one, and
  // the scene is searched only when it is not.
  static Ref<Camera> lastMain;
  if (Camera* camera = lastMain.Get(); camera && &camera->Object().GetEngine() == &engine &&
                                       camera->IsActiveAndEnabled() &&
                                       camera->Object().Tag() == "MainCamera")
    return camera;
  Camera* first = nullptr;
  for (Camera* camera : engine.FindObjectsOfType<Camera>()) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (camera->Object().Tag() == "MainCamera") {
      lastMain = Ref<Camera>(camera);
      return camera;
    }
    if (!first) first = camera;
  }
  return first;
}

}  // namespace zabo
