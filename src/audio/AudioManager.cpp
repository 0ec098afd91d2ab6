#include "audio/AudioManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace zabo {
namespace {

constexpr float kPerLevel = 0.125f;  // level 8 gives the source's own volume

int Level(float value) {
  return static_cast<int>(std::trunc(value));
}

}  // namespace

void AudioManager::OnCreate() {
  if (instance) {
    GetEngine().Destroy(Object());
    return;  // nothing to collect: the object is gone at the end of the frame
  }
  instance = Ref<AudioManager>(this);
  GetEngine().DontDestroyOnLoad(Object());
  Init();
}

void AudioManager::Init() {
  audioSource.clear();
  defaultVolume.clear();
  for (const auto& component : Object().Components())
    if (auto* source = dynamic_cast<AudioSource*>(component.get());
        source && !source->IsDestroyed()) {
      audioSource.emplace_back(source);
      defaultVolume.push_back(source->Volume());
    }
}

AudioSource& AudioManager::Channel(AudioNo channel) const {
  const auto index = static_cast<std::size_t>(channel);
  AudioSource* source = index < audioSource.size() ? audioSource[index].Get() : nullptr;
  if (!source)
    throw std::out_of_range("AudioManager has no audio source for channel " +
                            std::to_string(index));
  return *source;
}

void AudioManager::SetBGMVolume(float value) {
  Channel(AudioNo::BGM).Volume(defaultVolume[0] * kPerLevel * value);
  bgmVolume = Level(value);
}

void AudioManager::SetSEVolume(float value) {
  Channel(AudioNo::SE_Drop).Volume(defaultVolume[1] * kPerLevel * value);
  Channel(AudioNo::SE_Merge).Volume(defaultVolume[2] * kPerLevel * value);
  seVolume = Level(value);
}

void AudioManager::PlaySound(int inputNumber) {
  AudioSource& source = Channel(static_cast<AudioNo>(inputNumber));
  if (source.IsPlaying()) source.Stop();
  source.PlayOneShot(source.Clip());
}

}  // namespace zabo
