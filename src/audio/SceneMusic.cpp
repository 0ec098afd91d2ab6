#include "audio/SceneMusic.h"

#include "audio/SoundManager.h"

namespace zabo {

void SceneMusic::OnStart() {
  // None while the application quits.
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(bgmName, loop);
}

}  // namespace zabo
