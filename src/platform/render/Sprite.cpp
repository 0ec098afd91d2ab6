#include "platform/render/Sprite.h"

#include <atomic>

namespace zabo {
namespace {
std::atomic<std::uint64_t> g_lastSpriteId{0};
}  // namespace

Sprite::Sprite(Bitmap pixels, float pixelsPerUnit, Vec2 pivot, Border border, std::string name)
    : pixels_(std::move(pixels)),
      width_(pixels_.Width()),
      height_(pixels_.Height()),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      pivot_(pivot),
      border_(border),
      name_(std::move(name)),
      id_(++g_lastSpriteId) {}

std::shared_ptr<Sprite> Sprite::Create(Bitmap pixels, float pixelsPerUnit, Vec2 pivot,
                                       Border border, std::string name) {
  return std::make_shared<Sprite>(std::move(pixels), pixelsPerUnit, pivot, border, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Lazy(int width, int height, std::function<Bitmap()> paint,
                                     float pixelsPerUnit, Vec2 pivot, Border border,
                                     std::string name) {
  auto sprite = std::make_shared<Sprite>(Bitmap(), pixelsPerUnit, pivot, border, std::move(name));
  sprite->width_ = width;
  sprite->height_ = height;
  sprite->paint_ = std::move(paint);
  sprite->painted_ = false;
  return sprite;
}

const Bitmap& Sprite::Pixels() const {
  std::lock_guard lock(mutex_);
  if (!painted_) {
    pixels_ = paint_();
    painted_ = true;
  }
  return pixels_;
}

bool Sprite::Painted() const {
  std::lock_guard lock(mutex_);
  return painted_;
}

void Sprite::ReleasePixels() const {
  std::lock_guard lock(mutex_);
  if (!paint_ || !painted_) return;
  pixels_ = Bitmap();
  painted_ = false;
}

}  // namespace zabo
