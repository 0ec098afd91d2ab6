#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

namespace zabo {

// Pictures painted (and sounds synthesised) once at build time (tools/asset-baker) into the build
// tree's folder of baked art, so that the game reads them instead of painting them at every start.
// A picture that is missing there, unreadable or of another size is painted as before, with a
// logged warning for the unreadable one.
class BakedArt {
 public:
  // The folder the baker writes and the game reads; the environment's ZABO_BAKED_DIR, when set,
  // names another one.
  static std::string Folder();
  // The baked picture `name` of exactly width x height, or `paint()` when there is none.
  static Bitmap LoadOr(const std::string& name, int width, int height,
                       const std::function<Bitmap()>& paint);
  // The same from another folder.
  static Bitmap LoadOr(const std::string& folder, const std::string& name, int width, int height,
                       const std::function<Bitmap()>& paint);
  // The same shrunk to shrunkWidth x shrunkHeight (as Bitmap::Shrunk shrinks), a baked picture
  // straight from its decoded file, so that the whole picture is never held twice.
  static Bitmap LoadShrunkOr(const std::string& name, int width, int height, int shrunkWidth,
                             int shrunkHeight, const std::function<Bitmap()>& paint);
  static Bitmap LoadShrunkOr(const std::string& folder, const std::string& name, int width,
                             int height, int shrunkWidth, int shrunkHeight,
                             const std::function<Bitmap()>& paint);
  // A picture made by code, under a key that names it and what it is made from. When the baker
  // has painted it (the folder's catalogue lists the key), the sprite is read from its file when
  // first drawn and `make` never runs; otherwise `make` makes it. While the baker paints, the
  // keys asked for are noted. Callers keep the sprite: each call makes a new one.
  static SpritePtr Made(const std::string& key, const std::function<SpritePtr()>& make);
  // The same from another folder's catalogue.
  static SpritePtr Made(const std::string& folder, const std::string& key,
                        const std::function<SpritePtr()>& make);
  // Made, and kept for the run: every call with the key gets the sprite the first one made (for
  // a picture that many widgets show, such as a button's face).
  static SpritePtr Kept(const std::string& key, const std::function<SpritePtr()>& make);
  // For the baker: the sprites asked for through Made so far, sorted by key, and the catalogue
  // of them written with their pictures into the folder.
  static std::vector<std::pair<std::string, SpritePtr>> Asked();
  static void SaveAsked();
  // For the baker: every picture is painted, whatever the folder holds.
  static void PaintAlways(bool always);
  static bool Painting();
};

}  // namespace zabo
