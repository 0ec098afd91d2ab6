#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AudioSource;
class Preferences;

// A fixed set of audio channels, one source each on the manager's own object (music, the drop
// effect, the merge effect, in component order), and the music and effect volume controls
// behind the settings sliders. The first manager registers itself and survives scene loads; a
// later one removes its whole object. Levels run from 0 (silent) to 8 (the source's own
// volume); the player's levels are kept in the preferences, so that the next start sounds as
// this one was left.
class AudioManager : public Component {
  ZABO_COMPONENT(AudioManager)
 public:
  enum class AudioNo { BGM = 0, SE_Drop = 1, SE_Merge = 2 };

  AudioManager() = default;
  // A copy starts unregistered, with no channels collected.
  AudioManager(const AudioManager& other) : Component(other) {}

  static inline Ref<AudioManager> instance;
  // The last levels set through the controls; the sliders show them, and the channels play at
  // them from the manager's creation on.
  static inline int bgmVolume = 3;
  static inline int seVolume = 3;

  static constexpr int kDefaultLevel = 3;
  static constexpr int kMaxLevel = 8;
  // Preference keys of the kept levels.
  static constexpr const char* BgmVolumeKey = "BgmVolumeLevel";
  static constexpr const char* SeVolumeKey = "SeVolumeLevel";

  // Sets bgmVolume and seVolume to the levels kept in `preferences`, before anything that shows
  // or plays them is made: 3 for a level never set (a fresh data folder) or without
  // preferences. A kept value that is no level (outside 0 to 8, or not a number) is logged and
  // gives 3; it stays in the file until the player sets that level again.
  static void RestoreLevels(const Preferences* preferences);

  void Construct(Preferences* preferences) { prefs_ = preferences; }
  // Without preferences (a bare test engine) the levels are remembered for the process only.
  void Inject(Container& c) override;

  // Collects the sources of this object as the channels, with their volumes as the defaults.
  void Init();
  // Channel volume = default × level / 8; the level is remembered without its fraction, and
  // kept in the preferences when it differs from the kept one. A channel the object lacks is
  // an std::out_of_range error.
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
  // The levels on the channels the object has, at the manager's creation.
  void ApplyLevels();
  void Keep(const char* key, int level);

  std::vector<Ref<AudioSource>> audioSource;  // index = AudioNo
  std::vector<float> defaultVolume;
  Preferences* prefs_ = nullptr;
};

}  // namespace zabo
