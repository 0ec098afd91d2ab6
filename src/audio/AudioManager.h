#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AudioSource;

// A fixed set of audio channels, one source each on the manager's own object (music, the drop
// effect, the merge effect, in component order), and the music and effect volume controls
// behind the settings sliders. The first manager registers itself and survives scene loads; a
// later one removes its whole object. Levels run from 0 (silent) to 8 (the source's own
// volume) and are remembered for the rest of the process only.
class AudioManager : public Component {
  ZABO_COMPONENT(AudioManager)
 public:
  enum class AudioNo { BGM = 0, SE_Drop = 1, SE_Merge = 2 };

  AudioManager() = default;
  // A copy starts unregistered, with no channels collected.
  AudioManager(const AudioManager& other) : Component(other) {}

  static inline Ref<AudioManager> instance;
  // The last levels set through the controls; the sliders show them.
  static inline int bgmVolume = 3;
  static inline int seVolume = 3;

  // Collects the sources of this object as the channels, with their volumes as the defaults.
  void Init();
  // Channel volume = default × level / 8; the level is remembered without its fraction.
  // A channel the object lacks is an std::out_of_range error.
  void SetBGMVolume(float value);
  // Moves both effect channels together.
  void SetSEVolume(float value);

  // The play field calls these at a game's start, at each drop and at each merge; the sound
  // itself comes from the SoundManager, so they do nothing.
  void PlayBGM(AudioNo) {}
  void StopBGM(AudioNo) {}
  void PlaySound(AudioNo) {}

 protected:
  void OnCreate() override;

 private:
  // Restarts the channel's own clip once. Unused: the SoundManager plays the game's sounds.
  void PlaySound(int inputNumber);
  AudioSource& Channel(AudioNo channel) const;

  std::vector<Ref<AudioSource>> audioSource;  // index = AudioNo
  std::vector<float> defaultVolume;
};

}  // namespace zabo
