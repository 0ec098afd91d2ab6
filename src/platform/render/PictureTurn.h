#pragma once

#include <cstdint>

namespace zabo {

// 32-bit pixels in memory: `pitch` bytes from one row to the next.
struct PixelRows {
  std::uint8_t* pixels;
  int width, height, pitch;
};

// Turns `from` by `degrees` (clockwise, after the flips) about its centre and writes it into
// `into`, where the upright picture's top-left corner would be at (`atX`, `atY`); pixels outside
// the turned picture, or outside `into`, are left as they are. The result is the one SDL's
// software renderer gives for a whole, unscaled 32-bit picture copied turned with the NONE blend
// mode onto a clear picture (bilinear samples in 16.16 fixed point, the exact quarter turns as
// plain copies), without the three full-size temporary pictures it makes on the way.
void TurnPicture(const PixelRows& from, double degrees, bool flipX, bool flipY,
                 const PixelRows& into, int atX, int atY);

// A rectangle of pixels.
struct PixelBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// Where in `into` (`intoWidth` x `intoHeight`) TurnPicture, given the same arguments, can write a
// pixel that is not fully clear: the rest of `into` keeps no more than clear pixels. Alpha is byte
// `alphaByte` of each pixel. A little larger than the turned picture's visible part, never
// smaller; empty when the whole picture is clear.
PixelBox VisibleWhenTurned(const PixelRows& from, int alphaByte, double degrees, bool flipX,
                           bool flipY, int intoWidth, int intoHeight, int atX, int atY);

// The part of `from` at (`x`, `y`), `width` x `height`, brought to the whole of `into` as SDL's
// software renderer brings a part or a scaled picture to size before it turns it (bilinear, for
// pixels in SDL's ARGB8888). False when SDL cannot.
bool StretchPicture(const PixelRows& from, int x, int y, int width, int height,
                    const PixelRows& into);

}  // namespace zabo
