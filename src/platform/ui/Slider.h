#pragma once

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace zabo {

// A horizontal slider from MinValue (left) to MaxValue (right). Pressing it moves the handle to
// the pointer and dragging follows it, raising OnValueChanged with each new value. It draws its
// own rounded track, fill and handle.
class Slider : public Selectable {
  ZABO_COMPONENT(Slider)
 public:
  Slider() = default;
  Slider(float minValue, float maxValue, float value, bool wholeNumbers = false)
      : min_(minValue), max_(maxValue), whole_(wholeNumbers) {
    value_ = Clamp(value);
  }

  float MinValue() const { return min_; }
  void MinValue(float v);
  float MaxValue() const { return max_; }
  void MaxValue(float v);
  bool WholeNumbers() const { return whole_; }
  void WholeNumbers(bool whole);
  float Value() const { return value_; }
  // Sets the value (clamped, rounded for whole numbers); raises OnValueChanged when it changes.
  void Value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at MinValue, 1 at MaxValue.
  float NormalizedValue() const;
  Event<float>& OnValueChanged() { return onValueChanged_; }

  zabo::Color TrackColor() const { return track_; }
  void TrackColor(zabo::Color c) { track_ = c; }
  zabo::Color FillColor() const { return fill_; }
  void FillColor(zabo::Color c) { fill_ = c; }
  zabo::Color HandleColor() const { return handle_; }
  void HandleColor(zabo::Color c) { handle_ = c; }

  void Draw(DrawList& list, const UiDrawContext& context) const override;

 protected:
  void PointerDown(Vec2 point, const UiDrawContext& at) override;
  void PointerDrag(Vec2 point, const UiDrawContext& at) override;

 private:
  float Clamp(float v) const;
  void Set(float v, bool notify);
  // The stretch of the rectangle that the handle's centre travels, in local pixels.
  static void Travel(const Rect& local, float& from, float& to);

  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float value_ = 0;
  Event<float> onValueChanged_;
  zabo::Color track_ = zabo::Color::Rgb(0xEF, 0xE0, 0xCF);
  zabo::Color fill_ = zabo::Color::Rgb(0xFF, 0x8A, 0x5B);
  zabo::Color handle_ = zabo::Color::White();
};

}  // namespace zabo
