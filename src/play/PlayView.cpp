/*
 * Converts between pointer and world coordinates through the main camera, and loads sprites into
 * images by path.
 */
#include "play/PlayView.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace zabo::PlayView {

Vec3 PointerInWorld(Engine& engine) {
  const Vec2 pointer = engine.GetInput().PointerPosition();
  // With no main camera, both conversions pass x and y through unchanged, so callers get a usable
  // value instead of a failure.
  if (Camera* camera = Camera::Main()) return camera->ScreenToWorld(pointer);
  return {pointer.x, pointer.y, 0};
}

Vec2 WorldToPointer(Engine& engine, Vec3 world) {
  if (Camera* camera = Camera::Main()) return camera->WorldToScreen(world);
  (void)engine;
  return world.XY();
}

void SetImage(Image& image, const std::string& resourcePath) {
  image.Sprite(image.GetEngine().GetResources().Load<Sprite>(resourcePath));
}

}  // namespace zabo::PlayView
