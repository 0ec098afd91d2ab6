#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace zabo {

// A picture stretched over its rectangle (as nine slices when the sprite has a border, so
// rounded panels keep their corners), or a plain rectangle of its colour without a sprite.
class Image : public Graphic {
  ZABO_COMPONENT(Image)
 public:
  Image() = default;
  explicit Image(SpritePtr sprite, zabo::Color color = zabo::Color::White(),
                 bool raycastTarget = true)
      : Graphic(color, raycastTarget), sprite_(std::move(sprite)) {}

  const SpritePtr& Sprite() const { return sprite_; }
  void Sprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  // Keeps the sprite's proportions inside the rectangle (for icons and fruit pictures).
  bool PreserveAspect() const { return preserveAspect_; }
  void PreserveAspect(bool keep) { preserveAspect_ = keep; }
  // Scale of the nine-slice corners; 1 draws them at the sprite's own pixel size.
  float BorderScale() const { return borderScale_; }
  void BorderScale(float s) { borderScale_ = s; }

  void Draw(DrawList& list, const UiDrawContext& context) const override;

 private:
  SpritePtr sprite_;
  bool preserveAspect_ = false;
  float borderScale_ = 1;
};

}  // namespace zabo
