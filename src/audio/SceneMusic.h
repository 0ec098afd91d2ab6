#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace zabo {

// Asks the SoundManager for the scene's tune on the scene's first frame. A tune that is already
// playing goes on undisturbed, so screens that share one hand it on without a restart.
class SceneMusic : public Component {
  ZABO_COMPONENT(SceneMusic)
 public:
  SceneMusic() = default;
  explicit SceneMusic(std::string name, bool looped = true)
      : bgmName(std::move(name)), loop(looped) {}

  std::string bgmName;
  bool loop = true;

 protected:
  void OnStart() override;
};

}  // namespace zabo
