/*
 * Draws the vibration state and changes it on a click. Turn updates the setting first, and Show
 * then reads it back for the track and the word. The knob is separate: OnUpdate moves knobAt_
 * towards the state each frame, while OnEnable places it at once, so a panel that opens shows no
 * slide.
 */
#include "app/VibrationSwitch.h"

#include <algorithm>

#include "app/VibrationSetting.h"
#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/system/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zabo {
namespace {

constexpr Color kOffTrack = Color::Rgb(0xD9, 0xCC, 0xC2);

}  // namespace

void VibrationSwitch::Inject(Container& c) {
  Construct(c.TryResolve<VibrationSetting>(), c.TryResolve<Haptics>());
}

// Without a setting the switch reads as on, and Turn leaves it there.
bool VibrationSwitch::IsOn() const {
  return !setting_ || setting_->On();
}

void VibrationSwitch::OnCreate() {
  if (!_button) return;
  Ref<VibrationSwitch> self(this);
  _button->OnClick().Add([self] {
    if (self) self->Turn();
  });
}

void VibrationSwitch::OnEnable() {
  Show(true);
}

void VibrationSwitch::Turn() {
  if (!setting_) return;
  setting_->On(!setting_->On());
  // The setting is already turned here, so this reads the new state: the pulse comes on switching
  // on, not off.
  if (setting_->On() && haptics_) haptics_->Pulse(kSamplePulse);
  Show(false);
}

void VibrationSwitch::OnUpdate() {
  const float target = IsOn() ? 1.0f : 0.0f;
  // The min and max below end exactly on the target, so this equality is reached and the work
  // stops.
  if (knobAt_ == target) return;
  // A frame of 0.03 s gives a step of 0.2, so a full slide takes about five frames.
  const float step = GetEngine().GetTime().unscaledDeltaTime / kSlideSeconds;
  knobAt_ = target > knobAt_ ? std::min(target, knobAt_ + step) : std::max(target, knobAt_ - step);
  // Maps 0 to 1 onto -knobTravel to +knobTravel: at 0.75 the knob stands at half of knobTravel, on
  // the right.
  if (_knob) _knob->AnchoredPosition({knobTravel * (2 * knobAt_ - 1), 0});
}

void VibrationSwitch::Show(bool jump) {
  const bool on = IsOn();
  if (_track) _track->Color(on ? UiFactory::kCoral : kOffTrack);
  if (_stateText) {
    _stateText->Value(on ? onText : offText);
    // The word sits on the side the knob has left.
    RectTransform* place = _stateText->Object().GetComponent<RectTransform>();
    if (place) place->AnchoredPosition({on ? -knobTravel * 0.55f : knobTravel * 0.55f, 0});
    _stateText->Color(on ? Color::White() : UiFactory::kBrown);
  }
  if (jump) {
    knobAt_ = on ? 1.0f : 0.0f;
    if (_knob) _knob->AnchoredPosition({knobTravel * (2 * knobAt_ - 1), 0});
  }
}

}  // namespace zabo
