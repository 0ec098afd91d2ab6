/*
 * Holds a picture in memory and hands it out whole or shrunk, making either form on first request.
 * A lazy sprite starts with just its size and a painter; Pixels and Shrunk run a painter when they
 * lack what they need, and Shrunk and ReleasePixels drop full pixels that can be painted again.
 * One mutex per sprite guards this changing state, so a second thread asking meanwhile waits for
 * the first one's result. The shown scale is shared by the whole process.
 */
#include "platform/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace zabo {
namespace {
std::atomic<std::uint64_t> g_lastSpriteId{0};
std::atomic<float> g_shownScale{1};

// Every picture made is told, so that a run's log shows none is made during play; texts are
// painted whenever they change and are not told.
void TellMade(const Sprite& sprite, const char* how, int width, int height) {
  if (sprite.PaintedWhereDrawn()) return;
  Log::Debug(std::string(how) + " the picture " +
             (sprite.Name().empty() ? "#" + std::to_string(sprite.Id()) : sprite.Name()) + " (" +
             std::to_string(width) + "x" + std::to_string(height) + ")");
}
}  // namespace

// Members initialise in declaration order, so the sizes are read from pixels_ after the move into
// it. A pixelsPerUnit of zero or less becomes 100, which keeps WorldSize from dividing by zero.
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
  return PaintedPixels();
}

// Takes no lock itself: Shrunk calls it with the non-recursive mutex_ already held.
const Bitmap& Sprite::PaintedPixels() const {
  if (!painted_) {
    pixels_ = paint_();
    painted_ = true;
    TellMade(*this, "Painted", width_, height_);
  }
  return pixels_;
}

const Bitmap& Sprite::Shrunk(float scale) const {
  std::lock_guard lock(mutex_);
  if (shrunkScale_ != scale || shrunk_.Empty()) {
    // Rounded, and at least one pixel: 30 wide at 0.25 gives 7.5, so 8, while 1 wide gives 0.25,
    // so 1.
    const int width = std::max(1, static_cast<int>(std::lround(width_ * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(height_ * scale)));
    // Shrunk as it is read when it is not in memory already: the whole picture is never held
    // beside the file it was decoded from.
    shrunk_ = paintShrunk_ && !painted_ ? paintShrunk_(width, height)
                                        : PaintedPixels().Shrunk(width, height);
    shrunkScale_ = scale;
    TellMade(*this, "Shrunk", width, height);
    if (paint_) {
      pixels_ = Bitmap();
      painted_ = false;
    }
  }
  return shrunk_;
}

bool Sprite::Ready(float scale) const {
  std::lock_guard lock(mutex_);
  return scale < 1 ? shrunkScale_ == scale && !shrunk_.Empty() : painted_;
}

void Sprite::Prepare() const {
  // No lock is held here, since Shrunk and Pixels each take mutex_ themselves.
  const float scale = ScaleFor(ShownScale());
  if (scale < 1)
    Shrunk(scale);
  else
    Pixels();
}

float Sprite::ShownScale() {
  return g_shownScale;
}

void Sprite::ShownScale(float scale) {
  g_shownScale = scale;
}

bool Sprite::Painted() const {
  std::lock_guard lock(mutex_);
  return painted_;
}

void Sprite::ReleasePixels() const {
  std::lock_guard lock(mutex_);
  // The shrunk copy goes even when there is no painter, as it can be made again from pixels_.
  shrunk_ = Bitmap();
  shrunkScale_ = 0;
  if (!paint_ || !painted_) return;
  pixels_ = Bitmap();
  painted_ = false;
}

}  // namespace zabo
