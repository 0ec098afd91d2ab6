#pragma once

#include <memory>

namespace zabo {

class AudioClip;
class AudioMixerGroup;
class Resources;

// The game's sounds, synthesised by code on first use: short effects and one gentle looping
// tune (sixteen seconds that wrap around without a seam).
//
// Resource paths (RegisterResources): "Audio/SE/Drop", "Audio/SE/Merge", "Audio/SE/Click",
// "Audio/SE/Refuse", "Audio/SE/GameOver", "Audio/SE/Coin", "Audio/BGM/MainTheme" (AudioClip), and
// the mixer groups "Audio/Mixer/Master", "Audio/Mixer/BGM", "Audio/Mixer/SE" (AudioMixerGroup; BGM
// and SE feed Master). Clip names are the last part of the path.
class GameSounds {
 public:
  static constexpr int kSampleRate = 44100;

  static std::shared_ptr<AudioClip> Drop();
  static std::shared_ptr<AudioClip> Merge();
  static std::shared_ptr<AudioClip> Click();
  static std::shared_ptr<AudioClip> Refuse();  // a press turned down
  static std::shared_ptr<AudioClip> GameOver();
  static std::shared_ptr<AudioClip> Coin();
  static std::shared_ptr<AudioClip> MainTheme();

  static void RegisterResources(Resources& resources);
  // Writes every clip as 16-bit PCM WAV into BakedArt's folder, where the clips are read from.
  static void Bake();
};

}  // namespace zabo
