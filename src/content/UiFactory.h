#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace zabo {

class Button;
class Engine;
class Image;
class SceneObject;
class Text;

// Builds the widgets of the game's screens in its one look: warm colours, rounded panels with a
// soft shadow, coral primary and teal secondary buttons, dark warm brown text. The colours below
// are the look's one palette. The dialog layer, which needs the game's Back key and the banner's
// safe area, is declared with the scenes (scenes/UiDialog.h).
namespace UiFactory {

inline constexpr Color kBrown = Color::Rgb(0x5A, 0x3A, 0x2A);
inline constexpr Color kCoral = Color::Rgb(0xFF, 0x7A, 0x59);
inline constexpr Color kTeal = Color::Rgb(0x3F, 0xB3, 0xA6);
inline constexpr Color kPanel = Color::Rgb(0xFF, 0xFB, 0xF4);
// A card or row set on a panel: a shade warmer than the panel.
inline constexpr Color kCard = Color::Rgb(0xFF, 0xF0, 0xE0);
inline constexpr Color kDim{0.16f, 0.10f, 0.06f, 0.55f};

enum class ButtonStyle { Primary, Secondary, Round };

// A canvas filling the screen, with the event system the scene needs for its widgets.
SceneObject& Canvas(Engine& engine, const std::string& name, int sortingOrder);
SceneObject& Rect(Engine& engine, SceneObject& parent, const std::string& name,
                  const RectTransform& rect);
Text& Label(Engine& engine, SceneObject& parent, const std::string& name, const RectTransform& rect,
            const std::string& text, int fontSize, Color color = kBrown,
            TextAlign align = TextAlign::MiddleCenter);
Image& Picture(Engine& engine, SceneObject& parent, const std::string& name,
               const RectTransform& rect, SpritePtr sprite, Color color = Color::White());
Button& MakeButton(Engine& engine, SceneObject& parent, const std::string& name,
                   const RectTransform& rect, const std::string& label, ButtonStyle style);
// A coin or diamond count: the icon ("Coin", "Diamond") at the right of `rect`, the number
// right-aligned against it. Returns the number's text.
Text& Amount(Engine& engine, SceneObject& parent, const RectTransform& rect, const char* icon,
             int fontSize = 56);
// Rounded nine-slice pictures, made once per colour.
SpritePtr RoundedSprite(Color color, float radius, bool shadow);
SpritePtr CircleSprite(Color color, bool shadow);

}  // namespace UiFactory
}  // namespace zabo
