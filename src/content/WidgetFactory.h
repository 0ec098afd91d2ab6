#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace zabo {

class Button;
class Canvas;
class Engine;
class Image;
class SceneObject;
class Slider;
class Text;

// Builds widgets in the game's look (warm cream panels, coral and teal pill buttons, brown
// text) for scene data: each call makes a child object with a RectTransform and its widget.
class WidgetFactory {
 public:
  enum class ButtonStyle { Primary, Secondary, Light };

  // Colours of the look.
  static constexpr Color TextBrown() { return Color::Rgb(0x5A, 0x3A, 0x2A); }
  static constexpr Color SoftBrown() { return Color::Rgb(0x9A, 0x72, 0x58); }
  static constexpr Color Coral() { return Color::Rgb(0xFF, 0x7E, 0x55); }
  static constexpr Color Teal() { return Color::Rgb(0x36, 0xB8, 0xA2); }
  static constexpr Color WarningRed() { return Color::Rgb(0xE5, 0x48, 0x48); }
  static constexpr Color Dim() { return {0.24f, 0.14f, 0.08f, 0.45f}; }

  // A root object with a Canvas (a new root unless `parent` is given).
  static Canvas& CreateCanvas(Engine& engine, std::string name, int sortingOrder = 0);
  // An empty widget object (for grouping, and for panels shown and hidden with SetActive).
  static SceneObject& CreateNode(SceneObject& parent, std::string name, RectTransform rect);
  static Image& CreateImage(SceneObject& parent, std::string name, RectTransform rect,
                            SpritePtr sprite, Color color = Color::White());
  static Text& CreateText(SceneObject& parent, std::string name, RectTransform rect,
                          std::string text, int fontSize = 48, Color color = TextBrown(),
                          TextAlign align = TextAlign::MiddleCenter);
  // A pill button with a centred label (white on coloured styles, brown on the light one) and
  // an optional icon at its left. The label is the child "Label".
  static Button& CreateButton(SceneObject& parent, std::string name, RectTransform rect,
                              std::string label, ButtonStyle style = ButtonStyle::Primary,
                              SpritePtr icon = nullptr);
  static Slider& CreateSlider(SceneObject& parent, std::string name, RectTransform rect,
                              float minValue, float maxValue, float value,
                              bool wholeNumbers = false);
  // An off-white rounded panel.
  static Image& CreatePanel(SceneObject& parent, std::string name, RectTransform rect);
  // A full-screen dimming layer that also keeps the pointer from everything behind it.
  static Image& CreateBlocker(SceneObject& parent, std::string name = "Blocker",
                              Color color = Dim());
  // The warm patterned backdrop over the whole canvas.
  static Image& CreateBackground(SceneObject& parent);
  // The label text of a button made here (none for other buttons).
  static Text* LabelOf(Button& button);
};

}  // namespace zabo
