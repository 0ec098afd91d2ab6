#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Slider;

// Connects the slider on its own object to the AudioManager's music volume. The scene binds
// the slider's value-changed event to SetBGMVolume; when the slider is first shown it is
// moved to the remembered level, and that change applies the level.
class VolumeBGM : public Component {
  ZABO_COMPONENT(VolumeBGM)
 public:
  VolumeBGM() = default;
  // The slider is looked up again by the copy.
  VolumeBGM(const VolumeBGM& other) : Component(other) {}

  // Does nothing while no AudioManager is registered.
  void SetBGMVolume(float value);

 protected:
  void OnStart() override;

 private:
  Ref<Slider> thisSlider;
};

}  // namespace zabo
