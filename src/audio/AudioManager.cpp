/*
 * Scales each channel's own volume by a level. The static levels are filled by RestoreLevels, and
 * OnCreate then collects the sources and applies those levels to them. Later the two setters
 * change the source, the static level and the preference, in that order. audioSource and
 * defaultVolume are filled in step, so one AudioNo value indexes both.
 */
#include "audio/AudioManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/Preferences.h"

namespace zabo {
namespace {

constexpr float kPerLevel = 0.125f;  // level 8 gives the source's own volume

int Level(float value) {
  return static_cast<int>(std::trunc(value));
}

// A missing key gives the default, which is in range, so nothing is logged for it here.
int KeptLevel(const Preferences& preferences, const char* key) {
  const int level = preferences.GetInt(key, AudioManager::kDefaultLevel);
  if (level >= 0 && level <= AudioManager::kMaxLevel) return level;
  Log::Error("The preference " + std::string(key) + " holds " + std::to_string(level) +
             ", which is no volume level from 0 to " + std::to_string(AudioManager::kMaxLevel) +
             "; the level " + std::to_string(AudioManager::kDefaultLevel) + " is used");
  return AudioManager::kDefaultLevel;
}

}  // namespace

void AudioManager::RestoreLevels(const Preferences* preferences) {
  bgmVolume = preferences ? KeptLevel(*preferences, BgmVolumeKey) : kDefaultLevel;
  seVolume = preferences ? KeptLevel(*preferences, SeVolumeKey) : kDefaultLevel;
}

void AudioManager::Inject(Container& c) {
  Construct(c.TryResolve<Preferences>());
}

void AudioManager::OnCreate() {
  if (instance) {
    GetEngine().Destroy(Object());
    return;  // nothing to collect: the object is gone at the end of the frame
  }
  instance = Ref<AudioManager>(this);
  GetEngine().DontDestroyOnLoad(Object());
  // Init must come before ApplyLevels, because it takes the current volumes as the defaults. The
  // other way round, a source of 0.8 at level 3 would be recorded as 0.3 and then play at 0.1125.
  Init();
  ApplyLevels();
}

void AudioManager::Init() {
  audioSource.clear();
  defaultVolume.clear();
  // Sources already marked destroyed are skipped, so they take no channel number.
  for (const auto& component : Object().Components())
    if (auto* source = dynamic_cast<AudioSource*>(component.get());
        source && !source->IsDestroyed()) {
      audioSource.emplace_back(source);
      defaultVolume.push_back(source->Volume());
    }
}

void AudioManager::ApplyLevels() {
  // The sliders show the remembered levels; the channels must not play at their own volume
  // until a slider is first moved.
  const auto last = static_cast<std::size_t>(AudioNo::SE_Merge);
  // Both bounds matter: an object with fewer sources is accepted without an error, and sources
  // after the merge channel keep their own volume. At level 3 a source of 0.8 plays at 0.8 * 0.125
  // * 3 = 0.3.
  for (std::size_t i = 0; i < audioSource.size() && i <= last; ++i)
    if (AudioSource* source = audioSource[i].Get())
      source->Volume(defaultVolume[i] * kPerLevel *
                     static_cast<float>(i == 0 ? bgmVolume : seVolume));
}

AudioSource& AudioManager::Channel(AudioNo channel) const {
  // A negative number becomes a huge index in this cast, so the single upper bound below rejects
  // it as well.
  const auto index = static_cast<std::size_t>(channel);
  AudioSource* source = index < audioSource.size() ? audioSource[index].Get() : nullptr;
  if (!source)
    throw std::out_of_range("AudioManager has no audio source for channel " +
                            std::to_string(index));
  return *source;
}

void AudioManager::SetBGMVolume(float value) {
  // Channel runs before the argument is evaluated, so a lacking channel throws before
  // defaultVolume is indexed and before the level is changed or kept.
  Channel(AudioNo::BGM).Volume(defaultVolume[0] * kPerLevel * value);
  // The source plays at the exact value, the memory holds the whole level: 4.7 sounds at 0.5875 of
  // the default now, but is remembered as 4.
  bgmVolume = Level(value);
  Keep(BgmVolumeKey, bgmVolume);
}

void AudioManager::SetSEVolume(float value) {
  Channel(AudioNo::SE_Drop).Volume(defaultVolume[1] * kPerLevel * value);
  Channel(AudioNo::SE_Merge).Volume(defaultVolume[2] * kPerLevel * value);
  seVolume = Level(value);
  Keep(SeVolumeKey, seVolume);
}

void AudioManager::Keep(const char* key, int level) {
  // A slider drag sets many values on the way; only a new level costs a write.
  if (!prefs_ || (prefs_->HasKey(key) && prefs_->GetInt(key, -1) == level)) return;
  prefs_->SetInt(key, level);
  prefs_->Save();
}

void AudioManager::PlaySound(int inputNumber) {
  AudioSource& source = Channel(static_cast<AudioNo>(inputNumber));
  if (source.IsPlaying()) source.Stop();
  source.PlayOneShot(source.Clip());
}

}  // namespace zabo
