#pragma once

#include "platform/engine/Component.h"

namespace zabo {

// The ears of the scene. The game is flat, so where it sits does not matter; what matters is
// the master volume all sounds pass through. Sounds play whether or not a listener exists.
class AudioListener : public Component {
  ZABO_COMPONENT(AudioListener)
 public:
  static float Volume() { return volume_; }
  static void Volume(float volume) { volume_ = volume < 0 ? 0 : volume; }

 private:
  static inline float volume_ = 1;
};

}  // namespace zabo
