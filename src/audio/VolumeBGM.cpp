/*
 * Carries the music level both ways: OnStart puts the remembered one on the slider, and
 * SetBGMVolume hands slider values to the registered manager.
 */
#include "audio/VolumeBGM.h"

#include "audio/AudioManager.h"
#include "platform/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Slider.h"

namespace zabo {

void VolumeBGM::OnStart() {
  thisSlider = Ref<Slider>(Object().GetComponent<Slider>());
  if (!thisSlider) {
    Log::Error("VolumeBGM needs a Slider on its object \"" + Object().Name() + "\"");
    return;
  }
  // The level is static, so it can be read with no manager registered.
  thisSlider->Value(static_cast<float>(AudioManager::bgmVolume));
}

void VolumeBGM::SetBGMVolume(float value) {
  if (AudioManager* manager = AudioManager::instance.Get()) manager->SetBGMVolume(value);
}

}  // namespace zabo
