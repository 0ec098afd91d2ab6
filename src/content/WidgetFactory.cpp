/*
 * Builds styled UI objects as children of a given parent. Each widget call goes through
 * CreateNode, which makes the child and gives it its RectTransform, and then adds the component
 * that draws or reacts. CreateCanvas stands apart: it makes its object straight from the engine,
 * with no parent. The functions keep no state between calls; faces and insets come from UiArt.
 * CreateButton and LabelOf are tied together by the child name "Label".
 */
#include "content/WidgetFactory.h"

#include "content/UiArt.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace zabo {

Canvas& WidgetFactory::CreateCanvas(Engine& engine, std::string name, int sortingOrder) {
  SceneObject& object = engine.CreateObject(std::move(name));
  return object.AddComponent<Canvas>(sortingOrder);
}

// The engine is taken from the parent, so a caller needs no Engine of its own. The RectTransform
// is in place before the caller adds a widget.
SceneObject& WidgetFactory::CreateNode(SceneObject& parent, std::string name, RectTransform rect) {
  SceneObject& object = parent.GetEngine().CreateObject(std::move(name), &parent);
  object.AddComponent<RectTransform>(rect);
  return object;
}

Image& WidgetFactory::CreateImage(SceneObject& parent, std::string name, RectTransform rect,
                                  SpritePtr sprite, Color color) {
  return CreateNode(parent, std::move(name), rect).AddComponent<Image>(std::move(sprite), color);
}

Text& WidgetFactory::CreateText(SceneObject& parent, std::string name, RectTransform rect,
                                std::string text, int fontSize, Color color, TextAlign align) {
  return CreateNode(parent, std::move(name), rect)
      .AddComponent<Text>(std::move(text), fontSize, color, align);
}

Button& WidgetFactory::CreateButton(SceneObject& parent, std::string name, RectTransform rect,
                                    std::string label, ButtonStyle style, SpritePtr icon) {
  SceneObject& object = CreateNode(parent, std::move(name), rect);
  // Light is the fall-through case: a style that is neither Primary nor Secondary gets the light
  // face.
  SpritePtr face = style == ButtonStyle::Primary     ? UiArt::ButtonPrimary()
                   : style == ButtonStyle::Secondary ? UiArt::ButtonSecondary()
                                                     : UiArt::ButtonLight();
  object.AddComponent<Image>(face);
  Button& button = object.AddComponent<Button>();
  const float inset = UiArt::ButtonInset();
  // Left edge of the label without an icon; the icon branch replaces it.
  float left = inset + 24;
  if (icon) {
    // The icon is a square of half the button's height. With a height of 160 and an inset of 20,
    // it is 80 wide and starts at 56, so the label starts at 136 instead of 44.
    const float size = rect.SizeDelta().y * 0.5f;
    SceneObject& iconObject = CreateNode(
        object, "Icon", RectTransform({0, 0.5f}, {inset + 36, -4}, {size, size}, {0, 0.5f}));
    Image& image = iconObject.AddComponent<Image>(
        icon, style == ButtonStyle::Light ? TextBrown() : Color::White());
    image.PreserveAspect(true);
    // The icon is decoration, so pointer hits are left to the button's face behind it.
    image.RaycastTarget(false);
    left = inset + 36 + size;
  }
  const bool light = style == ButtonStyle::Light;
  Text& text =
      CreateText(object, "Label", RectTransform::Stretched(left, inset, inset + 24, inset + 10),
                 std::move(label), 56, light ? TextBrown() : Color::White());
  text.Bold(true);
  if (!light) text.ShadowColor({0.45f, 0.18f, 0.08f, 0.35f});
  return button;
}

Slider& WidgetFactory::CreateSlider(SceneObject& parent, std::string name, RectTransform rect,
                                    float minValue, float maxValue, float value,
                                    bool wholeNumbers) {
  return CreateNode(parent, std::move(name), rect)
      .AddComponent<Slider>(minValue, maxValue, value, wholeNumbers);
}

Image& WidgetFactory::CreatePanel(SceneObject& parent, std::string name, RectTransform rect) {
  return CreateImage(parent, std::move(name), rect, UiArt::Panel());
}

// With no sprite, the colour alone makes the layer. Unlike CreateBackground, this leaves
// RaycastTarget on the image's default, which the blocking relies on.
Image& WidgetFactory::CreateBlocker(SceneObject& parent, std::string name, Color color) {
  return CreateImage(parent, std::move(name), RectTransform::Stretched(), nullptr, color);
}

Image& WidgetFactory::CreateBackground(SceneObject& parent) {
  Image& image = CreateImage(parent, "Background", RectTransform::Stretched(), UiArt::Background());
  image.RaycastTarget(false);
  return image;
}

// Finds the label by name, so renaming the child in CreateButton would make this return null. It
// is also null when the child has no Text.
Text* WidgetFactory::LabelOf(Button& button) {
  SceneObject* label = button.Object().FindChild("Label");
  return label ? label->GetComponent<Text>() : nullptr;
}

}  // namespace zabo
