/*
 * Makes and caches the fruits' sprites and writes them out as baked files. Sprite, Preview and
 * Badge go through PaintSprite, which names a picture by its kind and pixel size and leaves the
 * painting by FruitPainter to the first use. Silhouette fills the polygon of Outline instead. Bake
 * and BakeBadges collect the same sprites and hand them to SaveAll, which has to build the same
 * names as PaintSprite. FruitLook supplies the radius, the margin and the check of the kind.
 */
#include "content/FruitArt.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "content/FruitLook.h"
#include "content/FruitPainter.h"
#include "platform/art/ArtKit.h"
#include "platform/art/BakedArt.h"
#include "platform/engine/Resources.h"
#include "platform/render/ReadyPictures.h"

namespace zabo {
namespace {

constexpr float Pi = ArtKit::Pi;

SpritePtr PaintSprite(int kind, int size, float bodyRadiusPixels, float pixelsPerUnit) {
  // The name is the key of the baked file: kind 3 at 64 pixels is "fruit-3-64". SaveAll builds its
  // file names from the same two numbers, so the two must change together.
  const std::string name = "fruit-" + std::to_string(kind) + "-" + std::to_string(size);
  // Captured by value, because the painting runs after this call has returned.
  auto paint = [kind, size, bodyRadiusPixels] {
    Painter painter(size, size);
    FruitPainter(painter, kind, {size / 2.0f, size / 2.0f}, bodyRadiusPixels).Paint();
    return painter.Finish();
  };
  SpritePtr sprite = Sprite::Lazy(
      size, size, [name, size, paint] { return BakedArt::LoadOr(name, size, size, paint); },
      pixelsPerUnit, {0.5f, 0.5f}, {}, "Fruit " + std::to_string(kind));
  sprite->SetShrunkPainter([name, size, paint](int shrunkWidth, int shrunkHeight) {
    return BakedArt::LoadShrunkOr(name, size, size, shrunkWidth, shrunkHeight, paint);
  });
  return sprite;
}

SpritePtr PaintSprite(int kind, float bodyRadiusPixels, float pixelsPerUnit, float margin) {
  // Rounded up so that the margin is not cut: kind 1 in play has a body radius of 0.130 * 250 =
  // 32.5 pixels and a margin of 1.72, and 2 * 1.72 * 32.5 = 111.8 becomes 112 pixels.
  const int size = static_cast<int>(std::ceil(2 * margin * bodyRadiusPixels));
  return PaintSprite(kind, size, bodyRadiusPixels, pixelsPerUnit);
}

void SaveAll(const std::vector<SpritePtr>& sprites) {
  // Switched on before the first thread starts and off after the last join, so it holds for the
  // whole batch.
  BakedArt::PaintAlways(true);
  std::vector<std::thread> painters;
  for (const SpritePtr& sprite : sprites)
    painters.emplace_back([sprite] {
      // The kind is read back from the sprite's name, "Fruit 7" giving 7, so PaintSprite must keep
      // the number right after the first space.
      const int kind = std::stoi(sprite->Name().substr(sprite->Name().find(' ') + 1));
      sprite->Pixels().SavePng(BakedArt::Folder() + "/fruit-" + std::to_string(kind) + "-" +
                               std::to_string(sprite->Width()) + ".png");
    });
  for (std::thread& painter : painters) painter.join();
  BakedArt::PaintAlways(false);
}

}  // namespace

float FruitArt::ShapeAt(int kind, float radians) {
  return FruitLook::ShapeAt(kind, radians);
}

float FruitArt::Radius(int kind) {
  return FruitLook::Of(kind).radius;
}

Color FruitArt::MainColor(int kind) {
  return FruitLook::Of(kind).base;
}

SpritePtr FruitArt::Sprite(int kind) {
  // Of throws for a bad kind before kind - 1 is used as an index; the other cached getters keep
  // this order too.
  const FruitLook& look = FruitLook::Of(kind);
  static std::array<SpritePtr, kKinds> cache;
  SpritePtr& sprite = cache[kind - 1];
  if (!sprite)
    sprite = PaintSprite(kind, look.radius * kPixelsPerUnit, kPixelsPerUnit, look.margin);
  return sprite;
}

SpritePtr FruitArt::Preview(int kind) {
  const FruitLook& look = FruitLook::Of(kind);
  static std::array<SpritePtr, kKinds> cache;
  SpritePtr& sprite = cache[kind - 1];
  constexpr float kSize = 256;
  // Half the picture divided by the margin is the body radius: 128 / 1.72 is about 74 pixels for
  // kind 1, 128 / 1.16 about 110 for kind 11.
  if (!sprite) sprite = PaintSprite(kind, kSize / 2 / look.margin, 100, look.margin);
  return sprite;
}

Bitmap FruitArt::Picture(int kind, int size) {
  const FruitLook& look = FruitLook::Of(kind);
  Painter painter(size, size);
  FruitPainter(painter, kind, {size / 2.0f, size / 2.0f}, size / 2.0f / look.margin).Paint();
  return painter.Finish();
}

SpritePtr FruitArt::Badge(int kind, int size) {
  const FruitLook& look = FruitLook::Of(kind);
  // Checked before the map is touched, since looking up a refused size would leave an empty entry
  // behind.
  if (size < 1) throw std::out_of_range("a fruit badge of " + std::to_string(size) + " pixels");
  // Keyed by kind and size in a sorted map: a few entries, looked up while a screen is built.
  static std::mutex guard;
  static std::map<std::pair<int, int>, SpritePtr> cache;
  // Held over both the lookup and the creation, so two threads that ask for the same badge get one
  // sprite.
  std::lock_guard lock(guard);
  SpritePtr& sprite = cache[{kind, size}];
  if (!sprite) sprite = PaintSprite(kind, size, size / 2.0f / look.margin, 100);
  return sprite;
}

SpritePtr FruitArt::Silhouette(int kind) {
  const FruitLook& look = FruitLook::Of(kind);
  static std::array<SpritePtr, kKinds> cache;
  SpritePtr& sprite = cache[kind - 1];
  constexpr int kSize = 256;
  // Baked like the screens' pictures: painted here, each would hold a painter of 1 MB, four at
  // once when a collection page of locked fruits is read.
  if (!sprite)
    sprite = BakedArt::Made(
        "silhouette " + std::to_string(kind), [kind, r = kSize / 2.0f / look.margin] {
          return Sprite::Lazy(
              kSize, kSize,
              [kind, r] {
                // Screen y grows downwards, the outline's upwards.
                std::vector<Vec2> body;
                // For kind 1, r is about 74.4, so the topmost vertex (0, 0.93) lands about 69
                // pixels above the centre, at y = 58.8.
                for (const Vec2& v : Outline(kind))
                  body.push_back({kSize / 2 + v.x * r, kSize / 2 - v.y * r});
                Painter painter(kSize, kSize);
                painter.FillColor([&](float x, float y) { return shape::Polygon(x, y, body); },
                                  Color::White());
                return painter.Finish();
              },
              100, {0.5f, 0.5f}, {}, "Silhouette " + std::to_string(kind));
        });
  return sprite;
}

const std::vector<Vec2>& FruitArt::Outline(int kind) {
  FruitLook::Of(kind);  // validates the kind
  static std::array<std::vector<Vec2>, kKinds> cache;
  std::vector<Vec2>& outline = cache[kind - 1];
  // Filled on the first call and kept, so the returned reference stays valid. The 24 points stand
  // 15 degrees apart, starting at the right, and the first is not repeated at the end.
  if (outline.empty())
    for (int i = 0; i < kOutlineVertices; ++i) {
      const float a = 2 * Pi * i / kOutlineVertices;
      const float r = ShapeAt(kind, a);
      outline.push_back({r * std::cos(a), r * std::sin(a)});
    }
  return outline;
}

namespace {
// Sixteen pictures: every kind, and the previews that are registered as "Next/1" to "Next/5". Bake
// takes all eleven previews instead.
std::vector<SpritePtr> PlayedPictures() {
  std::vector<SpritePtr> sprites;
  for (int kind = 1; kind <= FruitArt::kKinds; ++kind) sprites.push_back(FruitArt::Sprite(kind));
  for (int kind = 1; kind <= 5; ++kind) sprites.push_back(FruitArt::Preview(kind));
  return sprites;
}
}  // namespace

void FruitArt::Prepare() {
  const std::vector<SpritePtr> sprites = PlayedPictures();
  // One after another: read from their baked files they are ready in a few frames, and at most
  // one full-size picture is in memory at a time.
  for (const SpritePtr& sprite : sprites) sprite->Prepare();
  KeepReady();
}

void FruitArt::KeepReady() {
  // A merge may show any kind at any frame of play: their textures are made before play too.
  ReadyPictures::Keep(PlayedPictures());
}

void FruitArt::Bake() {
  std::vector<SpritePtr> sprites;
  for (int kind = 1; kind <= kKinds; ++kind) sprites.push_back(Sprite(kind));
  for (int kind = 1; kind <= kKinds; ++kind) sprites.push_back(Preview(kind));
  SaveAll(sprites);
}

void FruitArt::BakeBadges(const std::vector<BadgeSize>& badges) {
  std::vector<SpritePtr> sprites;
  for (const BadgeSize& badge : badges) sprites.push_back(Badge(badge.kind, badge.size));
  SaveAll(sprites);
}

void FruitArt::RegisterResources(Resources& resources) {
  // The type is written zabo::Sprite because inside this class plain Sprite names the method.
  for (int kind = 1; kind <= kKinds; ++kind)
    resources.Register<zabo::Sprite>("Textures/Fruits/" + std::to_string(kind),
                                     [kind] { return Sprite(kind); });
  for (int kind = 1; kind <= 5; ++kind)
    resources.Register<zabo::Sprite>("Next/" + std::to_string(kind),
                                     [kind] { return Preview(kind); });
}

}  // namespace zabo
