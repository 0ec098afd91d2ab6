#pragma once

#include "bot/BotItemUser.h"
#include "bot/BotShopper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/system/Random.h"

namespace zabo {

class MainManager;

class Button;

// A simple player for headless runs and demos. On the title it declines a review question and
// closes a house ad, opens the settings once a run and closes them again, then presses start
// and picks a mode, Normal and Item by turns. Whenever the play field waits for a drop, it glides
// the pointer to its aim and lets go: the careful bot aims where the landing looks best
// (DropPlanner), the random one at an x drawn from the engine's random generator; when a game is
// over it presses on through the finish panel, the ad, the result and the reward dialog, back to
// the title. Between games it runs its errands (BotShopper), and in an Item-mode game it spends an
// item (BotItemUser). A message dialog, whenever one is up, it answers with No (a question) or OK.
// It lives on a persistent object, so it keeps playing across scene loads.
class AutoplayBot : public Component {
  ZABO_COMPONENT(AutoplayBot)
 public:
  // The bot takes aim for a moment before it lets go, as a player would.
  static constexpr int kAimFrames = 24;
  // And it reads each screen for a moment (real time: the game is frozen by then).
  static constexpr float kReadSeconds = 0.8f;

  enum class Aim { Careful, Random };
  explicit AutoplayBot(Aim aim = Aim::Careful) : aim_(aim) {}

 protected:
  void OnUpdate() override;

 private:
  void PlayField();
  bool PressOn();
  // The button of the screen in front of the player that leads on to the next game, if any.
  Button* NextButton();
  // Presses an item control `button` once the bot has looked at it for `seconds`, if the item
  // user still wants it then; true while it is looking.
  bool PressAfter(Button* button, float seconds);
  // Presses and releases on the middle of the button, as a tap does.
  void Tap(Button& button);

  Aim aim_;
  // The careful bot settles ties from a generator of its own, seeded from the run's seed: the
  // game's draws stay those of the player's taps, so a replay of its pointer alone repeats the
  // run. (The random bot draws from the engine's generator, as it always has.)
  Random tieBreaks_;
  bool tieBreaksSeeded_ = false;
  int aimedFrames_ = 0;
  float aimX_ = 0;
  float reading_ = 0;
  int modesChosen_ = 0;
  bool settingsSeen_ = false;
  Ref<MainManager> field_;  // the play field of the scene, once there is one
  BotShopper shopper_;
  BotItemUser itemUser_;
};

}  // namespace zabo
