#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace zabo {

// One pixel, 8 bits per channel, straight (not premultiplied) alpha.
struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Rgba8, Rgba8) = default;
};

// A picture kept in memory on the CPU side: what the art generator paints, what text rendering
// produces, what a screenshot reads back. Textures for a renderer are made from it lazily, so a
// headless run can build and inspect every picture without a window.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgba8 fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  Rgba8& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Rgba8 At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgba8* Data() const { return pixels_.data(); }
  Rgba8* Data() { return pixels_.data(); }

  // Copies `source` with its top left at (x, y), blending over what is there.
  void DrawOver(const Bitmap& source, int x, int y);
  // Gives fully transparent pixels next to visible ones the colour of their neighbours, so that
  // filtered scaling does not pull a dark fringe in from the invisible black around a shape.
  void BleedEdges(int passes = 2);
  // The picture shrunk to width x height (each no larger than now), every pixel the average of
  // the area it covers, weighted by alpha so that clear pixels lend no colour.
  Bitmap Shrunk(int width, int height) const;
  // Shrunk to exactly half each way (the width and height halved, rounded down).
  Bitmap Halved() const;
  // Average colour of a rectangle (clipped to the picture), for tests and tools.
  Color Average(int x, int y, int w, int h) const;

  // PNG through SDL_image; both throw std::runtime_error with the path on failure.
  static Bitmap LoadPng(const std::string& path);
  // The PNG at `path`, which must be width x height, shrunk to shrunkWidth x shrunkHeight exactly
  // as Shrunk shrinks it, straight from the decoded file: the whole picture is never copied
  // beside it. Throws std::runtime_error with the path on failure or another size.
  static Bitmap LoadPngShrunk(const std::string& path, int width, int height, int shrunkWidth,
                              int shrunkHeight);
  void SavePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace zabo
