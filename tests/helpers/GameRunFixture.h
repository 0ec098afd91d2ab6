#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "ads/RecordingAdSdk.h"
#include "app/GameSettings.h"
#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "run/GameSetup.h"

namespace zabo::test {

// The whole game as main wires it, on a headless engine: a save file in a temporary folder, the
// simulated ad network behind a recorder, every scene registered. Tests start it at "Boot".
class GameRunTest : public ::testing::Test {
 protected:
  GameRunTest()
      : save_(std::make_shared<SaveFile>(folder_.Path() / SaveFile::kFileName)),
        sdk_(Options()),
        engine_(EngineConfig{3, 0.02f}) {
    engine_.ProjectContainer().BindInstance<SaveFile>(save_);
    engine_.ProjectContainer().BindInstance<AdSdk>(sdk_);
    engine_.ProjectContainer().BindInstance<SimulatedAdNetwork>(sdk_.Network());
    sdk_.Network().AttachTo(engine_);
    SetUpGame(engine_, {});
  }

  static SimulatedAdNetwork::Options Options() {
    SimulatedAdNetwork::Options options;
    options.loadDelaySeconds = 0.005;
    return options;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  // Boots, the first time, and plays the frame in which the title is built.
  void BootToTitle() {
    engine_.LoadScene(engine_.ActiveSceneName().empty() ? "Boot" : "Title");
    Frames(2);
    ASSERT_EQ(engine_.ActiveSceneName(), "Title");
  }
  // Frames, with a little real time for the simulated network's worker, until `done` holds.
  template <class F>
  bool FramesUntil(F&& done, int limit = 400) {
    for (int i = 0; i < limit && !done(); ++i) {
      engine_.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  GameSettings& Settings() { return engine_.ProjectContainer().Resolve<GameSettings>(); }
  static void Press(Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnClick().Raise();
  }
  // A finger's tap on the middle of the button, handled in one frame: a live button clicks, a
  // pale one hears it as refused.
  void Tap(Button* button) {
    ASSERT_NE(button, nullptr);
    const Rect r = button->Object().GetComponent<RectTransform>()->CanvasRect();
    const Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
    engine_.GetInput().QueueMove(middle);
    engine_.GetInput().QueueTap(middle);
    engine_.Frame();
  }

  LogCapture log_;
  TempFolder folder_;
  std::shared_ptr<SaveFile> save_;
  RecordingAdSdk sdk_;
  Engine engine_;
};

}  // namespace zabo::test
