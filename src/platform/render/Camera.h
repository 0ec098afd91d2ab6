#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace zabo {

// An orthographic camera for the world. Its object's position is the centre of the view; the
// size is half the height of the view on the portrait canvas in world units; a canvas grown to
// the screen's shape shows more of the world around that view, which is centred in its safe area.
// World y points up, canvas y points down.
class Camera : public Component {
  ZABO_COMPONENT(Camera)
 public:
  Camera() = default;
  explicit Camera(float orthographicSize) : size_(orthographicSize) {}

  float OrthographicSize() const { return size_; }
  void OrthographicSize(float size) { size_ = size > 0 ? size : size_; }
  // The colour behind the world; the letterbox bars are a darker shade of it.
  zabo::Color BackgroundColor() const { return background_; }
  void BackgroundColor(zabo::Color color) { background_ = color; }

  // Moves the drawn world on the canvas, in canvas pixels, without moving the camera: a shake
  // of the view that the pointer's world position never feels.
  Vec2 DrawOffset() const { return drawOffset_; }
  void DrawOffset(Vec2 offset) { drawOffset_ = offset; }

  // Canvas pixels per world unit.
  float PixelsPerUnit() const;
  // Canvas pixels (origin top left) to world coordinates (z = 0) and back.
  Vec3 ScreenToWorld(Vec2 canvasPixel) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // The camera that draws the world: the first active one tagged "MainCamera", else the first
  // active one; none when the scene has no camera.
  static Camera* Main();

 private:
  float size_ = 5;
  Vec2 drawOffset_{};
  zabo::Color background_ = zabo::Color::Rgb(0xFB, 0xEE, 0xDD);
};

}  // namespace zabo
