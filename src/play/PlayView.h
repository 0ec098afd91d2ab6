#pragma once

#include <string>

#include "platform/Math.h"

namespace zabo {

class Engine;
class Image;

// What the play field needs of the presentation layer, in one place.
namespace PlayView {

// The pointer of this frame in world coordinates, through the main camera.
Vec3 PointerInWorld(Engine& engine);
Vec2 WorldToPointer(Engine& engine, Vec3 world);
// Makes the picture at `resourcePath` the image's sprite.
void SetImage(Image& image, const std::string& resourcePath);

}  // namespace PlayView
}  // namespace zabo
