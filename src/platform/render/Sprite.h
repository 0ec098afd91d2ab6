#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Math.h"
#include "platform/render/Bitmap.h"

namespace zabo {

// The nine-slice border of a sprite, in picture pixels.
struct SpriteBorder {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// A picture ready to be drawn: its pixels (kept on the CPU, so headless runs can build and check
// them), how many pixels make one world unit, the pivot it turns around and, for panels and
// buttons, the border of its nine-slice (corners keep their size, edges and centre stretch).
// Sprites never change after creation; renderers make their textures from them on first use.
// A sprite may also be painted lazily: its size is known at once and its pixels are made the
// first time someone asks for them (a headless run never paints what it never draws). Such a
// sprite can let its pixels go once a renderer holds them as a texture, and paints them again
// should anyone ask later (a second renderer, say): the picture is the same each time.
class Sprite {
 public:
  using Border = SpriteBorder;

  explicit Sprite(Bitmap pixels, float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f},
                  Border border = {}, std::string name = {});
  static std::shared_ptr<Sprite> Create(Bitmap pixels, float pixelsPerUnit = 100,
                                        Vec2 pivot = {0.5f, 0.5f}, Border border = {},
                                        std::string name = {});
  // `paint` must give a picture of exactly width x height, the same one at every call; it runs
  // on any thread, once unless the pixels were let go.
  static std::shared_ptr<Sprite> Lazy(int width, int height, std::function<Bitmap()> paint,
                                      float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f},
                                      Border border = {}, std::string name = {});

  // The reference holds until ReleasePixels is called.
  const Bitmap& Pixels() const;
  // Whether the pixels are in memory now.
  bool Painted() const;
  // Lets the pixels go when they can be painted again (a sprite made from a picture keeps it),
  // and the shrunk copy with them.
  void ReleasePixels() const;
  // The picture shrunk by `scale` (below 1), as a window smaller than the canvas shows it; made
  // on first asking or by Prepare, and held until ReleasePixels. Making it lets the full pixels
  // go when they can be painted again. The reference holds until ReleasePixels.
  const Bitmap& Shrunk(float scale) const;
  // Whether the picture at `scale` is in memory now (the pixels for 1, else the shrunk copy).
  bool Ready(float scale) const;
  // The scale of the picture for a window at `shown`: a nine-slice one stays whole, so that its
  // slices meet on whole pixels.
  float ScaleFor(float shown) const { return shown < 1 && !border_.Any() ? shown : 1; }
  // Paints now, on any thread, what a window at ShownScale() will ask for, so that its first
  // frame with the picture does not wait for it.
  void Prepare() const;
  // The scale at which the window shows the canvas (1 before there is one); its renderer tells.
  static float ShownScale();
  static void ShownScale(float scale);
  int Width() const { return width_; }
  int Height() const { return height_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units at scale 1.
  Vec2 WorldSize() const { return {Width() / pixelsPerUnit_, Height() / pixelsPerUnit_}; }
  // From the top left of the picture, 0 to 1 on each axis; (0.5, 0.5) is the centre.
  Vec2 Pivot() const { return pivot_; }
  const Border& SliceBorder() const { return border_; }
  const std::string& Name() const { return name_; }
  // A picture that looks the same at any turn (a plain ring, say) is drawn upright, which costs
  // far less than a turned copy. Set once, right after creation, before anyone draws it.
  void SetTurnFree() { turnFree_ = true; }
  bool TurnFree() const { return turnFree_; }
  // A picture whose painting is not safe beside other painting (a text: the font library serves
  // one thread) is painted only by whoever draws it, never ahead on another thread. Set once,
  // right after creation.
  void SetPaintedWhereDrawn() { paintedWhereDrawn_ = true; }
  bool PaintedWhereDrawn() const { return paintedWhereDrawn_; }
  // For a lazy sprite whose picture can be shrunk as it is made (read from a file, say) without
  // the whole of it in memory: `paint` gives the picture shrunk to width x height exactly as
  // Bitmap::Shrunk would, on any thread. Set once, right after creation.
  void SetShrunkPainter(std::function<Bitmap(int width, int height)> paint) {
    paintShrunk_ = std::move(paint);
  }
  // Unique for the life of the process; texture caches key on it.
  std::uint64_t Id() const { return id_; }

 private:
  const Bitmap& PaintedPixels() const;  // with mutex_ held

  mutable std::mutex mutex_;
  mutable Bitmap pixels_;
  mutable bool painted_ = true;
  mutable Bitmap shrunk_;
  mutable float shrunkScale_ = 0;  // none
  std::function<Bitmap()> paint_;
  std::function<Bitmap(int, int)> paintShrunk_;
  int width_;
  int height_;
  float pixelsPerUnit_;
  Vec2 pivot_;
  Border border_;
  std::string name_;
  std::uint64_t id_;
  bool turnFree_ = false;
  bool paintedWhereDrawn_ = false;
};

// Sprites have no mutators, so a plain shared pointer is as safe as a const one and is what
// Resources hands out.
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace zabo
