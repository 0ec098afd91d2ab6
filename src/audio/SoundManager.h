#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/SceneSingleton.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

// Plays music and effects by clip name, once for the whole process. Music has one source of
// its own; effects share a pool of sources on the manager's object that grows one source at a
// time while every source is busy, up to MaxSE. A manager that a later scene load brings along
// removes itself when it is created.
class SoundManager : public SceneSingleton<SoundManager> {
  ZABO_COMPONENT(SoundManager)
 public:
  SoundManager() = default;
  // A copy takes the settings; its sources and maps are built when the copy is created.
  SoundManager(const SoundManager& other);

  // Settings of the scene that carries the manager. Within a list the first clip of a name wins.
  std::vector<std::shared_ptr<AudioClip>> BGMList;
  std::vector<std::shared_ptr<AudioClip>> SEList;
  int MaxSE = 10;
  std::shared_ptr<AudioMixerGroup> audioMixerBgmGroup;
  std::shared_ptr<AudioMixerGroup> audioMixerSeGroup;
  // The effect that every button click plays (Button::OnAnyClick); none when empty.
  std::string buttonClickSE;

  // Plays on the first idle effect source. An unknown name, or a pool that is full and busy,
  // is logged and nothing plays; effects already playing are never cut.
  void PlaySE(const std::string& seName, bool loop);
  // Stops every effect; the sources stay in the pool.
  void StopSE();
  // Throws InvalidArgumentError ("<name> not found", argument "bgmName") for a name the music
  // list lacks, leaving the music as it was. The clip already on the music source is left
  // alone (not restarted, its loop flag untouched), so scenes that share a tune can each ask
  // for it.
  void PlayBGM(const std::string& bgmName, bool loop);
  // Stops the music and takes its clip off, so the next PlayBGM starts from the beginning.
  void StopBGM();
  // Kept for callers that pause around full-screen ads; the device pauses sound by itself when
  // the app goes to the background.
  void Suspend() {}
  void Resume() {}

  // For inspection: none until the manager has been created (and for a duplicate).
  AudioSource* BgmSource() const;
  const std::vector<Ref<AudioSource>>& SeSources() const { return seSources; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<AudioSource> bgmSource;
  std::vector<Ref<AudioSource>> seSources;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> bgmDict;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> seDict;
  int clickSubscription_ = 0;  // 0: none
};

}  // namespace zabo
