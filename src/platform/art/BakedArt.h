#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/Bitmap.h"

namespace zabo {

// Pictures painted (and sounds synthesised) once at build time (tools/asset-baker) into the build
// tree's folder of baked art, so that the game reads them instead of painting them at every start.
// A picture that is missing there, unreadable or of another size is painted as before, with a
// logged warning for the unreadable one.
class BakedArt {
 public:
  // The folder the baker writes and the game reads.
  static std::string Folder();
  // The baked picture `name` of exactly width x height, or `paint()` when there is none.
  static Bitmap LoadOr(const std::string& name, int width, int height,
                       const std::function<Bitmap()>& paint);
  // The same from another folder.
  static Bitmap LoadOr(const std::string& folder, const std::string& name, int width, int height,
                       const std::function<Bitmap()>& paint);
  // For the baker: every picture is painted, whatever the folder holds.
  static void PaintAlways(bool always);
  static bool Painting();
};

}  // namespace zabo
