#include "play/PlayView.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zabo::PlayView {

void SetText(Text& text, const std::string& value) {
  text.Value(value);
}

Vec3 PointerInWorld(Engine& engine) {
  const Vec2 pointer = engine.GetInput().PointerPosition();
  if (Camera* camera = Camera::Main()) return camera->ScreenToWorld(pointer);
  return {pointer.x, pointer.y, 0};
}

Vec2 WorldToPointer(Engine& engine, Vec3 world) {
  if (Camera* camera = Camera::Main()) return camera->WorldToScreen(world);
  (void)engine;
  return world.XY();
}

bool HasSelectedWidget(Engine&) {
  return EventSystem::Selected() != nullptr;
}

SpriteRenderer* FindSprite(SceneObject& object) {
  return object.GetComponent<SpriteRenderer>();
}

void SetTint(SpriteRenderer& sprite, Color color) {
  sprite.Color(color);
}

void SetImage(Image& image, const std::string& resourcePath) {
  image.Sprite(image.GetEngine().GetResources().Load<Sprite>(resourcePath));
}

}  // namespace zabo::PlayView
