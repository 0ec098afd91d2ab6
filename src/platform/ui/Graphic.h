#pragma once

#include <optional>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/render/Rect.h"

namespace zabo {

struct DrawList;

// Where and how a widget is drawn this frame, worked out by the UI tree.
struct UiDrawContext {
  Rect local;        // the widget's rectangle before scale
  Vec2 scale{1, 1};  // local to canvas: canvas = local * scale + offset
  Vec2 offset{};
  zabo::Color tint = zabo::Color::White();  // from groups and button states
  std::optional<Rect> clip;
  // On a canvas's own context and its layers over all of it: the part clear of a phone's notch
  // and home bar.
  std::optional<Rect> safe;

  Vec2 ToCanvas(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
  Rect ToCanvas(const Rect& r) const {
    const Vec2 p = ToCanvas(Vec2{r.x, r.y});
    return {p.x, p.y, r.w * scale.x, r.h * scale.y};
  }
  Rect CanvasRect() const { return ToCanvas(local); }
};

inline zabo::Color operator*(zabo::Color a, zabo::Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Anything of the user interface that is drawn or that the pointer can hit: images, texts and
// the widgets that draw themselves. Raycast targets catch the pointer, so a full-screen image
// that is one keeps the pointer from everything behind it.
class Graphic : public Component {
 public:
  zabo::Color Color() const { return color_; }
  void Color(zabo::Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void Alpha(float alpha) { color_.a = alpha; }
  bool RaycastTarget() const { return raycastTarget_; }
  void RaycastTarget(bool target) { raycastTarget_ = target; }
  // A dim behind a dialog. However many dialogs are stacked, the screen is dimmed once: only the
  // lowest backdrop on show is drawn, as dark as the darkest of them.
  bool Backdrop() const { return backdrop_; }
  void Backdrop(bool backdrop) { backdrop_ = backdrop; }

  virtual void Draw(DrawList& list, const UiDrawContext& context) const = 0;

 protected:
  Graphic() = default;
  Graphic(zabo::Color color, bool raycastTarget) : color_(color), raycastTarget_(raycastTarget) {}

 private:
  zabo::Color color_ = zabo::Color::White();
  bool raycastTarget_ = true;
  bool backdrop_ = false;
};

}  // namespace zabo
