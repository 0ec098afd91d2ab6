#include "platform/render/Sprite.h"

#include <atomic>

namespace zabo {
namespace {
std::atomic<std::uint64_t> g_lastSpriteId{0};
}  // namespace

Sprite::Sprite(Bitmap pixels, float pixelsPerUnit, Vec2 pivot, Border border, std::string name)
    : pixels_(std::move(pixels)),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      pivot_(pivot),
      border_(border),
      name_(std::move(name)),
      id_(++g_lastSpriteId) {}

std::shared_ptr<Sprite> Sprite::Create(Bitmap pixels, float pixelsPerUnit, Vec2 pivot,
                                       Border border, std::string name) {
  return std::make_shared<Sprite>(std::move(pixels), pixelsPerUnit, pivot, border, std::move(name));
}

}  // namespace zabo
