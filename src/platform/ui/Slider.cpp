/*
 * Turns a pointer position into a value, and the value back into a handle position for drawing.
 * PointerDrag and Draw share Travel, so the handle's centre lands under the pointer, apart from
 * clamping and rounding. Once constructed, the value changes only through Set, which brings it
 * into range and does nothing when the result equals the current value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DrawList.h"
#include "platform/ui/WidgetArt.h"

namespace zabo {

float Slider::Clamp(float v) const {
  // The ends may be given in reverse, which makes values fall towards the right; std::clamp needs
  // the lower bound first.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

void Slider::MinValue(float v) {
  min_ = v;
  // The old value may lie outside the new range, so it is clamped again, and listeners hear of it
  // if it moved.
  Set(value_, true);
}

void Slider::MaxValue(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::WholeNumbers(bool whole) {
  whole_ = whole;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  return max_ == min_ ? 0 : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
  const float next = Clamp(v);
  if (next == value_) return;
  value_ = next;
  if (notify) onValueChanged_.Raise(value_);
}

void Slider::Travel(const Rect& local, float& from, float& to) {
  const float radius = local.h / 2;
  from = local.x + radius;
  // A rectangle narrower than it is high has no room to travel; both ends then meet, and
  // PointerDrag takes t as 0.
  to = std::max(from, local.Right() - radius);
}

void Slider::PointerDown(Vec2 point, const UiDrawContext& at) {
  Selectable::PointerDown(point, at);
  PointerDrag(point, at);
}

void Slider::PointerDrag(Vec2 point, const UiDrawContext& at) {
  float from, to;
  Travel(at.local, from, to);
  // Takes the canvas point back to local pixels. In a rectangle 240 by 40 at x 0 the travel is 20
  // to 220, so x 70 gives t 0.25, or 2.5 on a range of 0 to 10.
  const float x = at.scale.x != 0 ? (point.x - at.offset.x) / at.scale.x : from;
  const float t = to > from ? std::clamp((x - from) / (to - from), 0.0f, 1.0f) : 0;
  Set(min_ + t * (max_ - min_), true);
}

void Slider::Draw(DrawList& list, const UiDrawContext& c) const {
  const Rect& r = c.local;
  float from, to;
  Travel(r, from, to);
  const float trackHeight = std::max(8.0f, r.h * 0.36f);
  const Rect track{r.x + r.h * 0.2f, r.y + (r.h - trackHeight) / 2, r.w - r.h * 0.4f, trackHeight};
  const float handleX = from + (to - from) * NormalizedValue();
  const float scale = std::min(c.scale.x, c.scale.y);
  const auto pill = WidgetArt::Pill();
  const float pillScale = trackHeight * scale / static_cast<float>(pill->Height());
  list.AddSprite(pill, c.ToCanvas(track), track_ * c.tint, c.clip, pillScale);
  // Never narrower than the track is high, so the pill keeps its round ends at the lowest value.
  const Rect filled{track.x, track.y, std::max(trackHeight, handleX - track.x), trackHeight};
  list.AddSprite(pill, c.ToCanvas(filled), fill_ * c.tint, c.clip, pillScale);
  const float knob = r.h * 1.0f;
  const auto handle = WidgetArt::Knob();
  list.AddSprite(handle, c.ToCanvas(Rect{handleX - knob / 2, r.y + (r.h - knob) / 2, knob, knob}),
                 handle_ * c.tint, c.clip);
  // A dot of the fill colour in the handle ties the two together.
  const float dot = knob * 0.3f;
  list.AddSprite(
      WidgetArt::Disc(),
      c.ToCanvas(Rect{handleX - dot / 2, r.y + (r.h - dot) / 2 - knob * 0.03f, dot, dot}),
      fill_ * c.tint, c.clip);
}

}  // namespace zabo
