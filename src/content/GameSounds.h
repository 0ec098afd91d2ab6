#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zabo {

class AudioClip;
class AudioMixerGroup;
class Resources;

// The game's sounds, synthesised by code on first use (or read from the files the build bakes):
// short effects, a merge chime for every merged kind, two jingles and the two looping tunes of
// GameTunes.
//
// Resource paths (RegisterResources): "Audio/SE/<name>" for every clip of Effects() and
// "Audio/BGM/<name>" for every clip of Tunes() (AudioClip), and the mixer groups
// "Audio/Mixer/Master", "Audio/Mixer/BGM", "Audio/Mixer/SE" (AudioMixerGroup; BGM and SE feed
// Master). A clip's name is the last part of its path.
class GameSounds {
 public:
  static constexpr int kSampleRate = 44100;
  // The largest kind, whose merge has a celebration of its own.
  static constexpr int kWatermelonKind = 11;

  static std::shared_ptr<AudioClip> Drop();
  static std::shared_ptr<AudioClip> Click();
  static std::shared_ptr<AudioClip> Refuse();  // a press turned down
  static std::shared_ptr<AudioClip> GameOver();
  // The jingle of coins paid.
  static std::shared_ptr<AudioClip> Coin();
  // The jingle of the result screen opening.
  static std::shared_ptr<AudioClip> Result();
  // The chime of a merge that makes `mergedKind` (2 to kWatermelonKind; others are taken as the
  // nearest), higher for each larger kind; the watermelon has its own celebration instead.
  static std::shared_ptr<AudioClip> Merge(int mergedKind);
  static std::string MergeName(int mergedKind);
  static std::shared_ptr<AudioClip> MainTheme();  // the title's and the menus' tune
  static std::shared_ptr<AudioClip> PlayTheme();  // the play field's tune

  static std::vector<std::shared_ptr<AudioClip>> Effects();
  static std::vector<std::shared_ptr<AudioClip>> Tunes();

  static void RegisterResources(Resources& resources);
  // Writes every clip as 16-bit PCM WAV into BakedArt's folder, where the clips are read from.
  static void Bake();
};

}  // namespace zabo
