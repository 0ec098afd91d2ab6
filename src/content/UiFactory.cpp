/*
 * Builds the pieces of a screen as scene objects and bakes the plain rounded and round sprites
 * they use. Canvas makes the root; Rect makes a child with a RectTransform, and Label, Picture,
 * MakeButton and Amount all build on it by adding components. The sprites are kept under a key
 * made from their colour, radius and shadow, so equal requests share one picture. The functions
 * return references, so a caller can go on to adjust what was built.
 */
#include "content/UiFactory.h"

#include <cstdio>
#include <string>

#include "content/UiArt.h"
#include "platform/art/BakedArt.h"
#include "platform/engine/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zabo::UiFactory {
namespace {

// Both sprite functions use these. Offset and blur together take 18 pixels below the shape, which
// the padding has to cover.
constexpr float kShadowOffset = 8;
constexpr float kShadowBlur = 10;

// The baked picture's key: what the picture is made from, exactly.
std::string Key(const char* shape, Color c, float radius, bool shadow) {
  // %a writes a float exactly, in hexadecimal, so two colours that differ in the last bit get
  // different keys; rounded decimals could give one the other's picture.
  char key[160];
  std::snprintf(key, sizeof key, "%s %a %a %a %a %a %d", shape, static_cast<double>(c.r),
                static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a),
                static_cast<double>(radius), shadow ? 1 : 0);
  return key;
}

}  // namespace

// With radius 36 and a shadow, the padding is 18, the picture 112 pixels square and the border 55,
// which leaves 2 pixels in the middle to stretch. The box ends at y = 94, and the shadow's 8 + 10
// below it just fits.
SpritePtr RoundedSprite(Color color, float radius, bool shadow) {
  const float pad = shadow ? kShadowBlur + kShadowOffset : 2;
  const int size = static_cast<int>(2 * (radius + pad) + 4);
  const float border = radius + pad + 1;
  return BakedArt::Kept(Key("rounded", color, radius, shadow), [=] {
    return Sprite::Lazy(
        size, size,
        [color, radius, shadow, size] {
          Painter p(size, size);
          const float c = size / 2.0f, half = radius + 2;
          if (shadow)
            p.FillColor(
                [&](float x, float y) {
                  return shape::RoundedBox(x, y, c, c + kShadowOffset, half, half, radius);
                },
                Color{0.35f, 0.2f, 0.1f, 0.22f}, 0, 0, size, size, kShadowBlur);
          // The fill runs from 12 percent lighter at the top to the plain colour at the bottom.
          const Color top = Mix(color, Color::White(), 0.12f);
          p.Fill(
              [&](float x, float y) { return shape::RoundedBox(x, y, c, c, half, half, radius); },
              [&](float, float y) { return Mix(top, color, y / size); });
          return p.Finish();
        },
        100, {0.5f, 0.5f}, {border, border, border, border}, "Rounded");
  });
}

// The size is fixed, so the key carries radius 0. A circle of radius 80 in 200 pixels leaves a
// margin of 20, enough for the shadow's 18.
SpritePtr CircleSprite(Color color, bool shadow) {
  static constexpr int size = 200;
  return BakedArt::Kept(Key("circle", color, 0, shadow), [=] {
    return Sprite::Lazy(
        size, size,
        [color, shadow] {
          const float c = size / 2.0f, r = 80;
          Painter p(size, size);
          if (shadow)
            p.FillColor(
                [&](float x, float y) { return shape::Circle(x, y, c, c + kShadowOffset, r); },
                Color{0.35f, 0.2f, 0.1f, 0.22f}, 0, 0, size, size, kShadowBlur);
          p.FillColor([&](float x, float y) { return shape::Circle(x, y, c, c, r); }, color);
          return p.Finish();
        },
        100, {0.5f, 0.5f}, {}, "Circle");
  });
}

SceneObject& Canvas(Engine& engine, const std::string& name, int sortingOrder) {
  SceneObject& canvas = engine.CreateObject(name);
  // The full name is needed because this function hides the class of the same name inside the
  // namespace.
  canvas.AddComponent<zabo::Canvas>(sortingOrder);
  canvas.AddComponent<RectTransform>(RectTransform::Stretched());
  // Looked up first so that several canvases share one EventSystem.
  if (!engine.FindObjectOfType<EventSystem>())
    engine.CreateObject("EventSystem").AddComponent<EventSystem>();
  return canvas;
}

SceneObject& Rect(Engine& engine, SceneObject& parent, const std::string& name,
                  const RectTransform& rect) {
  SceneObject& object = engine.CreateObject(name, &parent);
  object.AddComponent<RectTransform>(rect);
  return object;
}

Text& Label(Engine& engine, SceneObject& parent, const std::string& name, const RectTransform& rect,
            const std::string& text, int fontSize, Color color, TextAlign align) {
  return Rect(engine, parent, name, rect).AddComponent<Text>(text, fontSize, color, align);
}

Image& Picture(Engine& engine, SceneObject& parent, const std::string& name,
               const RectTransform& rect, SpritePtr sprite, Color color) {
  return Rect(engine, parent, name, rect).AddComponent<Image>(std::move(sprite), color, false);
}

Button& MakeButton(Engine& engine, SceneObject& parent, const std::string& name,
                   const RectTransform& rect, const std::string& label, ButtonStyle style) {
  SceneObject& object = Rect(engine, parent, name, rect);
  // Anything but Primary is teal, Round included.
  const Color fill = style == ButtonStyle::Primary ? kCoral : kTeal;
  SpritePtr sprite =
      style == ButtonStyle::Round ? CircleSprite(fill, true) : RoundedSprite(fill, 36, true);
  auto& image = object.AddComponent<Image>(sprite, Color::White(), true);
  image.BorderScale(1);
  auto& button = object.AddComponent<Button>();
  if (!label.empty()) {
    // The caption's size follows the button's height within limits: 100 gives 42, while 60 would
    // give 25 and is raised to 36, and 200 would give 84 and is held at 64. An empty label creates
    // no text object at all.
    const float height = rect.SizeDelta().y;
    // Room on both sides, so that a long caption shrinks a step before it touches the edges.
    auto& text = Label(engine, object, "Label", RectTransform::Stretched(32, 8, 32, 14), label,
                       static_cast<int>(std::clamp(height * 0.42f, 36.0f, 64.0f)), Color::White());
    text.Bold(true);
    text.ShadowColor({0.45f, 0.2f, 0.1f, 0.35f});
  }
  return button;
}

// Lays out a number with its icon at the right edge. The text starts as "0" and is returned for
// the caller to update. `icon` is a name known to UiArt::Icon and must not be null.
Text& Amount(Engine& engine, SceneObject& parent, const RectTransform& rect, const char* icon,
             int fontSize) {
  SceneObject& box = Rect(engine, parent, std::string(icon) + " Amount", rect);
  // The icon is limited by the row as well as the text: height 60 with font size 48 gives min(60,
  // 72) = 60.
  const float side = std::min(rect.SizeDelta().y, fontSize * 1.5f);
  Picture(engine, box, "Icon", RectTransform({1, 0.5f}, {0, 0}, {side, side}, {1, 0.5f}),
          UiArt::Icon(icon))
      .PreserveAspect(true);
  // The right margin is the icon's side plus a gap of 16, so the right-aligned number grows to the
  // left and never runs under the icon.
  Text& value = Label(engine, box, "Value", RectTransform::Stretched(0, 0, side + 16, 0), "0",
                      fontSize, kBrown, TextAlign::MiddleRight);
  value.Bold(true);
  return value;
}

}  // namespace zabo::UiFactory
