/*
 * Carries the effect level both ways: from the static seVolume to the slider at start, and from
 * slider values to the registered manager afterwards.
 */
#include "audio/VolumeSE.h"

#include "audio/AudioManager.h"
#include "platform/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"

namespace zabo {

void VolumeSE::OnStart() {
  thisSlider = Ref<Slider>(Object().GetComponent<Slider>());
  // Without a slider only the starting position is lost; SetSEVolume does not use thisSlider.
  if (!thisSlider) {
    Log::Error("VolumeSE needs a Slider on its object \"" + Object().Name() + "\"");
    return;
  }
  thisSlider->Value(static_cast<float>(AudioManager::seVolume));
}

void VolumeSE::SetSEVolume(float value) {
  if (AudioManager* manager = AudioManager::instance.Get()) manager->SetSEVolume(value);
}

}  // namespace zabo
