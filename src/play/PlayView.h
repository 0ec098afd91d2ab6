#pragma once

#include <string>

#include "platform/Math.h"

namespace zabo {

class Engine;
class SceneObject;
class Image;
class SpriteRenderer;
class Text;

// What the play field needs of the presentation layer, in one place.
namespace PlayView {

void SetText(Text& text, const std::string& value);
// The pointer of this frame in world coordinates, through the main camera.
Vec3 PointerInWorld(Engine& engine);
Vec2 WorldToPointer(Engine& engine, Vec3 world);
// True while the user interface has a selected widget (a button just pressed, say).
bool HasSelectedWidget(Engine& engine);
SpriteRenderer* FindSprite(SceneObject& object);
void SetTint(SpriteRenderer& sprite, Color color);
// Makes the picture at `resourcePath` the image's sprite.
void SetImage(Image& image, const std::string& resourcePath);

}  // namespace PlayView
}  // namespace zabo
