#include "scenes/SoundSceneParts.h"

#include <algorithm>
#include <memory>

#include "app/GameConstants.h"
#include "audio/AudioManager.h"
#include "audio/SceneMusic.h"
#include "audio/SoundManager.h"
#include "audio/VolumeBGM.h"
#include "audio/VolumeSE.h"
#include "content/GameSounds.h"
#include "content/UiArt.h"
#include "content/UiFactory.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "play/MainManager.h"
#include "result/GameFinishPresenter.h"
#include "result/ResultPresenter.h"
#include "result/RewardDialogPresenter.h"

namespace zabo {
namespace {

// Volume levels run from 0 to 8 and the mixer gets level / 8, so level 6 becomes 0.75. The sliders
// and the starting volumes share this constant so that they agree.
constexpr float kMaxLevel = 8;
constexpr const char* kBgmGroup = "Audio/Mixer/BGM";
constexpr const char* kSeGroup = "Audio/Mixer/SE";

// The music group stands for the whole set: if it is present, nothing is registered again.
Resources& SoundResources(Engine& engine) {
  Resources& resources = engine.GetResources();
  // A run without a presentation (tests, tools) has not registered the sounds.
  if (!resources.Has(kBgmGroup)) GameSounds::RegisterResources(resources);
  return resources;
}

std::shared_ptr<AudioClip> Effect(Resources& resources, const char* name) {
  return resources.Load<AudioClip>(std::string("Audio/SE/") + name);
}

// The effects are made one in a frame once the sound device is open (on the title), so that a
// merge into a kind not heard yet does not make its sound in the middle of play; the page, which
// carries no sound files, would otherwise compose it then. (A frame service rather than a task:
// clang's sanitizer-coverage build cannot emit this as a coroutine.)
void PrepareEffects(Engine& engine, std::vector<std::shared_ptr<AudioClip>> clips) {
  struct Ahead {
    std::vector<std::shared_ptr<AudioClip>> clips;
    std::size_t next = 0;
  };
  engine.AddFrameService([ahead = std::make_shared<Ahead>(Ahead{std::move(clips)})] {
    if (ahead->next >= ahead->clips.size()) return;
    AudioDevice& device = AudioDevice::Instance();
    if (!device.IsOpen() || device.Pending()) return;
    device.Prepare(*ahead->clips[ahead->next++]);
  });
}

void PlaceSoundManager(Engine& engine, Resources& resources) {
  auto& manager = engine.CreateObject("SoundManager").AddComponent<SoundManager>();
  for (const char* tune : {SoundNames::kMainTheme, SoundNames::kPlayTheme})
    manager.BGMList.push_back(resources.Load<AudioClip>(std::string("Audio/BGM/") + tune));
  for (const auto& clip : GameSounds::Effects())
    manager.SEList.push_back(Effect(resources, clip->Name().c_str()));
  PrepareEffects(engine, manager.SEList);
  manager.MaxSE = 10;
  manager.buttonClickSE = SoundNames::kClick;
  manager.audioMixerBgmGroup = resources.Load<AudioMixerGroup>(kBgmGroup);
  manager.audioMixerSeGroup = resources.Load<AudioMixerGroup>(kSeGroup);
  // What is heard matches what the sliders will show.
  if (manager.audioMixerBgmGroup)
    manager.audioMixerBgmGroup->Volume(static_cast<float>(AudioManager::bgmVolume) / kMaxLevel);
  if (manager.audioMixerSeGroup)
    manager.audioMixerSeGroup->Volume(static_cast<float>(AudioManager::seVolume) / kMaxLevel);
}

void PlaceAudioManager(Engine& engine, Resources& resources) {
  SceneObject& object = engine.CreateObject("AudioManager");
  // One source per channel, in the order of AudioNo.
  object.AddComponent<AudioSource>(resources.Load<AudioClip>("Audio/BGM/MainTheme"), 1.0f, true);
  object.AddComponent<AudioSource>(Effect(resources, SoundNames::kDrop));
  object.AddComponent<AudioSource>(Effect(resources, SoundNames::Merge(1).c_str()));
  object.AddComponent<AudioManager>();
}

void PlaySE(const std::string& name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(name, false);
}

// A full-width band of the parent, given as fractions of its height from the top: Row(0.5f, 1) is
// the lower half. The zero size delta makes the rect match its anchors exactly.
RectTransform Row(float top, float bottom) {
  RectTransform rect;
  rect.AnchorMin({0, top});
  rect.AnchorMax({1, bottom});
  rect.SizeDelta({0, 0});
  return rect;
}

template <class Volume>
Slider& SliderRow(Engine& engine, SceneObject& parent, const std::string& name, const char* icon,
                  const RectTransform& rect, const char* group, int level,
                  void (Volume::*apply)(float)) {
  using namespace UiFactory;
  SceneObject& row = UiFactory::Rect(engine, parent, name, rect);
  Image& picture =
      Picture(engine, row, "Icon", RectTransform({0, 0.5f}, {0, 0}, {110, 110}, {0, 0.5f}),
              UiArt::Icon(icon), kCoral);
  picture.PreserveAspect(true);
  picture.RaycastTarget(false);

  RectTransform track;
  track.AnchorMin({0, 0.5f});
  track.AnchorMax({1, 0.5f});
  track.AnchoredPosition({75, 0});
  track.SizeDelta({-150, 104});  // the knob is as tall: a thumb's width
  SceneObject& object = UiFactory::Rect(engine, row, "Slider", track);
  // Built at the remembered level: the control moves it there only on its first frame, a frame
  // after the panel opens, and a handle that jumps would show.
  auto& slider = object.AddComponent<Slider>(0.0f, kMaxLevel, static_cast<float>(level), true);
  slider.FillColor(kCoral);
  auto& volume = object.AddComponent<Volume>();

  Ref<Volume> control(&volume);
  slider.OnValueChanged().Add([control, apply](float value) {
    if (Volume* v = control.Get()) (v->*apply)(value);
  });
  if (auto mixer = engine.GetResources().Load<AudioMixerGroup>(group))
    slider.OnValueChanged().Add([mixer](float value) { mixer->Volume(value / kMaxLevel); });
  return slider;
}

}  // namespace

std::string SoundNames::Merge(int kind) {
  return GameSounds::MergeName(std::min(kind + 1, GameConstants::MaxBreadNumber));
}

void BuildSoundManagers(Engine& engine, const std::string& bgmName) {
  Resources& resources = SoundResources(engine);
  // The run's first sound parts: the player's levels come back before the mixer groups, the
  // channels and the sliders are set to them.
  if (!engine.FindObjectOfType<AudioManager>())
    AudioManager::RestoreLevels(engine.ProjectContainer().TryResolve<Preferences>());
  if (!engine.FindObjectOfType<SoundManager>()) PlaceSoundManager(engine, resources);
  if (!engine.FindObjectOfType<AudioManager>()) PlaceAudioManager(engine, resources);
  engine.CreateObject("Scene Music").AddComponent<SceneMusic>(bgmName);
}

void ConnectPlaySounds(MainManager& field) {
  field.OnDropped.Add([] { PlaySE(SoundNames::kDrop); });
  field.OnMerged.Add([](int kind) { PlaySE(SoundNames::Merge(kind)); });
}

void ConnectGameEndSounds(GameFinishPresenter& finish, RewardDialogPresenter& reward) {
  finish.OnOpened.Add([] { PlaySE(SoundNames::kGameOver); });
  if (ResultPresenter* result = finish._resultPresenter.Get())
    result->OnOpened.Add([] {
      PlaySE(SoundNames::kResult);
      // The finish panel stops the music for an interstitial; the tune already playing (no ad
      // was shown) goes on undisturbed.
      if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(SoundNames::kPlayTheme, true);
    });
  reward.OnPaid.Add([](int coins) {
    if (coins > 0) PlaySE(SoundNames::kCoin);
  });
}

VolumeSliders BuildVolumeSliders(Engine& engine, SceneObject& parent, const RectTransform& rect) {
  // Called for its effect alone: SliderRow loads the mixer groups, which must be registered by
  // then.
  SoundResources(engine);
  SceneObject& block = UiFactory::Rect(engine, parent, "Volume Sliders", rect);
  // The returned pointers do not own the sliders; they are good only while the scene objects live.
  VolumeSliders sliders;
  sliders.bgm = &SliderRow<VolumeBGM>(engine, block, "BGM Volume", "Music", Row(0, 0.5f), kBgmGroup,
                                      AudioManager::bgmVolume, &VolumeBGM::SetBGMVolume);
  sliders.se = &SliderRow<VolumeSE>(engine, block, "SE Volume", "Sound", Row(0.5f, 1), kSeGroup,
                                    AudioManager::seVolume, &VolumeSE::SetSEVolume);
  return sliders;
}

}  // namespace zabo
