#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Slider;

// Connects the slider on its own object to the AudioManager's effect volume. The scene binds
// the slider's value-changed event to SetSEVolume; when the slider is first shown it is
// moved to the remembered level, and that change applies the level.
class VolumeSE : public Component {
  ZABO_COMPONENT(VolumeSE)
 public:
  VolumeSE() = default;
  // The slider is looked up again by the copy.
  VolumeSE(const VolumeSE& other) : Component(other) {}

  // Does nothing while no AudioManager is registered.
  void SetSEVolume(float value);

 protected:
  void OnStart() override;

 private:
  Ref<Slider> thisSlider;
};

}  // namespace zabo
