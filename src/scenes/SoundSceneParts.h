#pragma once

#include <string>

namespace zabo {

class Engine;
class GameFinishPresenter;
class MainManager;
class RectTransform;
class RewardDialogPresenter;
class SceneObject;
class Slider;

// The names the SoundManager knows the game's clips by.
namespace SoundNames {
inline constexpr const char* kMainTheme = "MainTheme";
inline constexpr const char* kPlayTheme = "PlayTheme";
inline constexpr const char* kDrop = "Drop";
inline constexpr const char* kClick = "Click";
inline constexpr const char* kRefuse = "Refuse";
inline constexpr const char* kGameOver = "GameOver";
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kResult = "Result";
// The chime of a merge of two pieces of `kind`: one a kind higher in pitch than the last, and
// the watermelon's celebration for a merge that makes one (or two that meet).
std::string Merge(int kind);
}  // namespace SoundNames

// For the scene data of every screen with music (the title and the play scene): places the
// SoundManager and the AudioManager, unless the run has them already (the first time it also
// brings back the volume levels kept in the preferences), and starts `bgmName` on
// the scene's first frame. The managers then survive every scene load, so a screen without
// music of its own keeps the tune that plays. Placing them only once keeps a later visit from
// bringing a second manager along.
void BuildSoundManagers(Engine& engine, const std::string& bgmName);

// The drop sound at each accepted drop and the merge sound at each merge of `field`.
void ConnectPlaySounds(MainManager& field);
// The game-over sound as the finish panel opens; the result jingle as the result screen opens,
// with the play tune again when an interstitial had stopped it; the coin jingle as a reward of
// coins is paid. The result screen is the one `finish` links to, so link it first.
void ConnectGameEndSounds(GameFinishPresenter& finish, RewardDialogPresenter& reward);

struct VolumeSliders {
  Slider* bgm = nullptr;
  Slider* se = nullptr;
};

// The music and effect sliders (levels 0 to 8), each in a row with its icon, filling `rect`
// under `parent`. They show the remembered levels when first shown, and moving them sets the
// AudioManager's channels and the loudness of the music and effect mixer groups.
VolumeSliders BuildVolumeSliders(Engine& engine, SceneObject& parent, const RectTransform& rect);

}  // namespace zabo
