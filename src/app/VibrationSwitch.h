#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Button;
class Haptics;
class Image;
class RectTransform;
class Text;
class VibrationSetting;

// The settings panel's switch for vibration. On, its track is coral with the knob at the right;
// off, pale with the knob at the left, with the state's word on the bare side for a player who
// does not see the colour. A press turns it and keeps the choice; turned on it gives one pulse,
// so that the player feels what was chosen. The knob slides over a few frames of real time.
class VibrationSwitch : public Component {
  ZABO_COMPONENT(VibrationSwitch)
 public:
  static constexpr int kSamplePulse = 30;  // ms
  static constexpr float kSlideSeconds = 0.15f;

  // Scene links and texts (in the player's language).
  Ref<Button> _button;
  Ref<Image> _track;
  Ref<RectTransform> _knob;
  Ref<Text> _stateText;
  std::string onText, offText;
  float knobTravel = 0;  // the knob's x at "on"; "off" is its negative

  void Construct(VibrationSetting* setting, Haptics* haptics) {
    setting_ = setting;
    haptics_ = haptics;
  }
  void Inject(Container& c) override;

  bool IsOn() const;
  // What a press does.
  void Turn();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  // The track's colour and word for the state; the knob at its end when `jump`, else on its way.
  void Show(bool jump);

  VibrationSetting* setting_ = nullptr;
  Haptics* haptics_ = nullptr;
  float knobAt_ = 0;  // 0 at "off", 1 at "on"
};

}  // namespace zabo
