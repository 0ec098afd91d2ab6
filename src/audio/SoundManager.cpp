/*
 * Finds clips by name in two maps, built at creation from the scene's lists, and hands them to
 * audio sources. The music source's clip doubles as the record of which tune is on: PlayBGM
 * compares against it and StopBGM clears it. PlaySE looks for an idle source before it adds one to
 * the pool. Both look the name up first, so an unknown name changes no source. Names are found
 * only after OnCreate has filled the maps.
 */
#include "audio/SoundManager.h"

#include <algorithm>

#include "audio/InvalidArgumentError.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace zabo {
namespace {

// Null entries in a list are skipped, since the name is read from the clip itself.
void Index(const std::vector<std::shared_ptr<AudioClip>>& clips,
           std::unordered_map<std::string, std::shared_ptr<AudioClip>>& byName) {
  for (const auto& clip : clips)
    if (clip) byName.try_emplace(clip->Name(), clip);  // an earlier clip of the name stays
}

}  // namespace

// clickSubscription_ stays 0 in the copy; if it were copied, destroying the copy would remove the
// original's click handler.
SoundManager::SoundManager(const SoundManager& other)
    : SceneSingleton(other),
      BGMList(other.BGMList),
      SEList(other.SEList),
      MaxSE(other.MaxSE),
      audioMixerBgmGroup(other.audioMixerBgmGroup),
      audioMixerSeGroup(other.audioMixerSeGroup),
      buttonClickSE(other.buttonClickSE) {}

AudioSource* SoundManager::BgmSource() const {
  return bgmSource.Get();
}

void SoundManager::OnCreate() {
  if (Instance() != this) {
    // Only the component goes: its object may carry other things of the scene.
    GetEngine().Destroy(*this);
    return;
  }
  GetEngine().DontDestroyOnLoad(Object());

  // A listener is added only when no enabled one is found. It goes on the object that survives
  // scene loads, and so lasts as long as the sources do.
  const auto listeners = GetEngine().FindObjectsOfType<AudioListener>();
  if (std::none_of(listeners.begin(), listeners.end(),
                   [](const AudioListener* l) { return l->Enabled(); }))
    Object().AddComponent<AudioListener>();

  auto& music = Object().AddComponent<AudioSource>();
  music.OutputAudioMixerGroup(audioMixerBgmGroup);
  bgmSource = Ref<AudioSource>(&music);

  seSources.clear();
  bgmDict.clear();
  seDict.clear();
  Index(BGMList, bgmDict);
  Index(SEList, seDict);

  if (!buttonClickSE.empty()) {
    Ref<SoundManager> self(this);
    // Whether to subscribe is decided once, here, but the name is read at each click: a name
    // changed later is played, while one first set later is not.
    clickSubscription_ = Button::OnAnyClick().Add([self](Button&) {
      if (self) self->PlaySE(self->buttonClickSE, false);
    });
  }
}

void SoundManager::OnDestroy() {
  // The click event is shared by all buttons, so the handler must be taken off it. A duplicate
  // left OnCreate before subscribing and still holds 0, so it removes nothing.
  if (clickSubscription_ != 0) Button::OnAnyClick().Remove(clickSubscription_);
  clickSubscription_ = 0;
  SceneSingleton::OnDestroy();
}

void SoundManager::PlaySE(const std::string& seName, bool loop) {
  const auto clip = seDict.find(seName);
  if (clip == seDict.end()) {
    Log::Warning("not found seName = " + seName);
    return;
  }
  AudioSource* source = nullptr;
  for (const auto& s : seSources)
    if (s && !s->IsPlaying()) {
      source = s.Get();
      break;
    }
  if (!source) {
    // The size is tested before a source is added, so the pool never passes MaxSE: with 10 busy
    // sources the eleventh effect is dropped.
    if (static_cast<int>(seSources.size()) >= MaxSE) {
      Log::Info("SE AudioSource is full");
      return;
    }
    source = &Object().AddComponent<AudioSource>();
    source->OutputAudioMixerGroup(audioMixerSeGroup);
    seSources.emplace_back(source);
  }
  // A reused source still carries its last clip and loop flag, so both are set before every play.
  source->Clip(clip->second);
  source->Loop(loop);
  source->Play();
}

void SoundManager::StopSE() {
  for (const auto& s : seSources)
    if (s) s->Stop();
}

void SoundManager::PlayBGM(const std::string& bgmName, bool loop) {
  Log::Info("PlayBGM name=" + bgmName);
  const auto clip = bgmDict.find(bgmName);
  if (clip == bgmDict.end()) throw InvalidArgumentError(bgmName + " not found", "bgmName");
  AudioSource* source = bgmSource.Get();
  // The test is on the clip object, not on whether it still plays: a tune that ran to its end is
  // not started again until StopBGM clears it.
  if (!source || source->Clip() == clip->second) return;
  source->Stop();
  source->Clip(clip->second);
  source->Play();
  // The loop flag goes on after the start; a source turns a play that has only just begun
  // into a loop without an audible seam.
  source->Loop(loop);
}

void SoundManager::StopBGM() {
  if (AudioSource* source = bgmSource.Get()) {
    source->Stop();
    source->Clip(nullptr);
  }
}

}  // namespace zabo
