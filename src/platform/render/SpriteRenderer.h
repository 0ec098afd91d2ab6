#pragma once

#include <optional>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

namespace zabo {

// Draws a sprite at its object's world position, rotation and scale. At scale 1 the sprite is
// its pixel size divided by its pixels per unit. Lower sorting orders are drawn first; equal
// orders keep the order of the scene.
class SpriteRenderer : public Component {
  ZABO_COMPONENT(SpriteRenderer)
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(SpritePtr sprite, zabo::Color color = zabo::Color::White(),
                          int sortingOrder = 0)
      : sprite_(std::move(sprite)), color_(color), sortingOrder_(sortingOrder) {}

  const SpritePtr& Sprite() const { return sprite_; }
  void Sprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // The tint multiplies the picture; its alpha fades it.
  zabo::Color Color() const { return color_; }
  void Color(zabo::Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void Alpha(float alpha) { color_.a = alpha; }
  int SortingOrder() const { return sortingOrder_; }
  void SortingOrder(int order) { sortingOrder_ = order; }
  bool FlipX() const { return flipX_; }
  void FlipX(bool flip) { flipX_ = flip; }
  // Scales the picture alone about its pivot; the object, and any collider on it, keep their
  // size.
  Vec2 PictureScale() const { return pictureScale_; }
  void PictureScale(Vec2 scale) { pictureScale_ = scale; }
  // Where the picture may show, in world units (x, y: the lower left corner); none: anywhere.
  const std::optional<Rect>& WorldClip() const { return worldClip_; }
  void WorldClip(std::optional<Rect> clip) { worldClip_ = clip; }

  // World size of the sprite at scale 1 (zero without a sprite).
  Vec2 Size() const { return sprite_ ? sprite_->WorldSize() : Vec2{}; }

 private:
  SpritePtr sprite_;
  zabo::Color color_ = zabo::Color::White();
  int sortingOrder_ = 0;
  bool flipX_ = false;
  Vec2 pictureScale_{1, 1};
  std::optional<Rect> worldClip_;
};

}  // namespace zabo
