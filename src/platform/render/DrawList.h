#pragma once

#include <optional>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"

namespace zabo {

// One textured (or plain coloured) quad in canvas pixels.
struct DrawItem {
  SpritePtr sprite;  // none: a plain rectangle of `color`
  Rect source;       // part of the sprite's picture, in picture pixels
  Vec2 center;       // of the destination, canvas pixels
  Vec2 size;         // of the destination before rotation, canvas pixels
  float angle = 0;   // degrees, clockwise on screen
  bool flipX = false;
  bool flipY = false;
  Color color = Color::White();  // multiplies the picture, alpha included
  std::optional<Rect> clip;      // canvas pixels
  // Sprites never change, so the same sprite is the same picture.
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

// What one frame draws, in order, independent of any renderer: the world through the camera,
// then the canvases. Built by SceneRenderer, executed by the SDL renderer.
struct DrawList {
  Color clearColor = Color::Rgb(0xFB, 0xEE, 0xDD);
  std::vector<DrawItem> items;
  // Two equal lists draw the same frame.
  friend bool operator==(const DrawList&, const DrawList&) = default;

  // Adds `sprite` stretched over `dest`, as nine slices when it has a border.
  void AddSprite(const SpritePtr& sprite, const Rect& dest, Color color,
                 std::optional<Rect> clip = std::nullopt, float borderScale = 1);
  void AddRect(const Rect& dest, Color color, std::optional<Rect> clip = std::nullopt);
};

}  // namespace zabo
