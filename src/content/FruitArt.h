#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

namespace zabo {

class Resources;

// The eleven fruit kinds, drawn by code: kind 1 is a small cherry, then a strawberry, grapes, a
// tangerine, a lemon, an apple, a peach, a blueberry, a melon, a pineapple and, kind 11, the
// watermelon. Each has its own colour and a detail (stem, seeds, bumps, leaf, tips, crease, crown,
// net, crosshatch, stripes) so kinds tell apart even without colour.
//
// Sizes: Radius(kind) is the body's radius in world units. Sprite(kind) drawn at object scale 1
// shows the body with that radius (stems and leaves stick out beyond it). Outline(kind) is the
// body's outline for a radius of 1, counter-clockwise with y up: multiply it by Radius(kind) for
// a collider that matches the picture at scale 1. A kind outside 1..11 throws std::out_of_range.
class FruitArt {
 public:
  static constexpr int kKinds = 11;
  // About as many as the play field shows on the 1920 pixel canvas, so a fruit in play is drawn
  // from a picture of its own size.
  static constexpr float kPixelsPerUnit = 250;
  static constexpr int kOutlineVertices = 24;

  static float Radius(int kind);
  static SpritePtr Sprite(int kind);
  static const std::vector<Vec2>& Outline(int kind);
  // The picture for the next-fruit preview ("Next/k"): all kinds at one size, centred.
  static SpritePtr Preview(int kind);
  // The fruit painted now (neither kept nor baked), framed like Preview in a size x size
  // picture: for pictures of other sizes, such as the page's icons.
  static Bitmap Picture(int kind, int size);
  // The fruit framed like Preview in a picture of `size` pixels square, for a screen that shows
  // it at one size (a fruit shrunk from a far bigger picture costs start-up time and memory).
  static SpritePtr Badge(int kind, int size);
  // The fruit's body alone in white, framed like Preview: tint it for a locked fruit.
  static SpritePtr Silhouette(int kind);
  // The fruit's main colour (for merge rings and the like).
  static Color MainColor(int kind);
  // Body radius at world angle `radians` (0 = right, counter-clockwise), in body radii.
  static float ShapeAt(int kind, float radians);

  // Pictures are painted the first time they are drawn or read; this paints every kind and the
  // previews now (call it beside the frames), as the window will ask for them, so that the first
  // frame that shows one does not wait.
  static void Prepare();
  // Every kind and preview is kept ready (ReadyPictures): each renderer makes their textures
  // before play, painting those not painted yet. Prepare calls it once they are painted.
  static void KeepReady();
  // Paints every kind and preview into BakedArt's folder, where Sprite and Preview read them.
  static void Bake();
  // Paints these badges into BakedArt's folder, where Badge reads them.
  struct BadgeSize {
    int kind;
    int size;
  };
  static void BakeBadges(const std::vector<BadgeSize>& badges);

  // Registers "Textures/Fruits/1".."11" and "Next/1".."Next/5"; pictures are made on first use.
  static void RegisterResources(Resources& resources);
};

}  // namespace zabo
