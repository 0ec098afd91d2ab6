/*
 * Builds the settings row for vibration on a fresh engine, taps it and checks the setting, the
 * row's looks and the pulses sent. Each Start opens the preferences in the given folder anew, so a
 * choice seen by a later Start must have been written to disk by an earlier one. The haptics are
 * replaced by a recorder, which lets the tests count pulses on a machine that cannot vibrate.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/VibrationSetting.h"
#include "app/VibrationSwitch.h"
#include "app/ZaboProjectInstaller.h"
#include "content/UiFactory.h"
#include "helpers/TempFolder.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/VibrationRow.h"

namespace zabo::test {
namespace {

// Keeps the length of each pulse in the order asked for, in place of shaking a device.
struct CountingHaptics : Haptics {
  void Pulse(int milliseconds) override { pulses.push_back(milliseconds); }
  std::vector<int> pulses;
};

// One start of the game on a data folder: a fresh engine with the game's project bindings, a
// fresh opening of the folder's preferences, and a panel with the vibration row. Destroying it
// is quitting.
class Start {
 public:
  explicit Start(const std::filesystem::path& folder)
      : prefs_(std::make_shared<Preferences>(folder / Preferences::kFileName)),
        engine_(EngineConfig{1, 0.02f}) {
    // Both instances are bound before the scene loads, because building the row may already need
    // them.
    engine_.ProjectContainer().BindInstance<Preferences>(prefs_);
    engine_.ProjectContainer().BindInstance<Haptics>(haptics_);
    engine_.AddProjectInstaller([](Container& c) { ZaboProjectInstaller().InstallBindings(c); });
    engine_.RegisterScene(
        {"Title", nullptr, [this](Engine& e) {
           SceneObject& canvas = UiFactory::Canvas(e, "Title Canvas", 0);
           switch_ = &BuildVibrationRow(e, canvas, RectTransform({0.5f, 0.5f}, {0, 0}, {740, 140}));
         }});
    engine_.LoadScene("Title");
    engine_.Frame();
  }

  // A finger's tap anywhere on the row: at its name, far from the switch itself.
  void TapTheName() {
    // Aims 60 units in from the row's left edge at half its height, which shows that the whole row
    // takes the tap.
    const Rect r = switch_->Object().GetComponent<RectTransform>()->CanvasRect();
    const Vec2 at{r.x + 60, r.y + r.h / 2};
    engine_.GetInput().QueueMove(at);
    engine_.GetInput().QueueTap(at);
    // The queued tap is handled in these frames too, so ExpectShows afterwards sees the knob at
    // rest and not halfway.
    for (int i = 0; i < 15; ++i) engine_.Frame();  // and the knob's slide
  }
  bool SettingOn() { return engine_.ProjectContainer().Resolve<VibrationSetting>().On(); }
  // What the row shows: the word, the track's colour and the knob's side.
  void ExpectShows(bool on) {
    EXPECT_EQ(switch_->_stateText->Value(), on ? "SwitchOn" : "SwitchOff");
    EXPECT_EQ(switch_->_track->Color(), on ? UiFactory::kCoral : Color::Rgb(0xD9, 0xCC, 0xC2));
    const float knobX = switch_->_knob->AnchoredPosition().x;
    // The knob's place is measured from the middle: positive x is on, negative is off, and the
    // distance is knobTravel on both sides.
    EXPECT_EQ(knobX > 0, on) << knobX;
    EXPECT_FLOAT_EQ(std::abs(knobX), switch_->knobTravel);
  }
  std::vector<int>& Pulses() { return haptics_->pulses; }

 private:
  std::shared_ptr<Preferences> prefs_;
  std::shared_ptr<CountingHaptics> haptics_ = std::make_shared<CountingHaptics>();
  Engine engine_;
  VibrationSwitch* switch_ = nullptr;
};

// Three starts on one folder: the first goes from on to off, the second finds it off and turns it
// on, the third finds it on. Both values are thus read back from disk.
TEST(VibrationRowTest, OnAtFirstTurnedByATapAndKeptForTheNextStart) {
  TempFolder folder;
  {
    Start first(folder.Path());
    EXPECT_TRUE(first.SettingOn());
    first.ExpectShows(true);
    first.TapTheName();
    EXPECT_FALSE(first.SettingOn());
    first.ExpectShows(false);
    EXPECT_TRUE(first.Pulses().empty()) << "turning it off is felt by nothing";
  }  // quit
  {
    Start next(folder.Path());
    EXPECT_FALSE(next.SettingOn());
    next.ExpectShows(false);
    next.TapTheName();
    // Compares the whole list, so a second pulse or one of another length fails as well.
    EXPECT_EQ(next.Pulses(), std::vector<int>{VibrationSwitch::kSamplePulse})
        << "turned on, one pulse shows what it does";
  }
  Start last(folder.Path());
  EXPECT_TRUE(last.SettingOn());
  last.ExpectShows(true);
}

TEST(VibrationRowTest, AKeptValueThatIsNoSwitchIsToldAndReadsAsOn) {
  struct Case {
    const char* name;
    void (*write)(Preferences&);
  };
  const Case cases[] = {
      {"two", [](Preferences& p) { p.SetInt(VibrationSetting::Key, 2); }},
      {"below 0", [](Preferences& p) { p.SetInt(VibrationSetting::Key, -1); }},
      {"text", [](Preferences& p) { p.SetString(VibrationSetting::Key, "off"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    {
      // Written and saved in a scope of its own, so the file is finished before the game opens it.
      Preferences prefs(folder / Preferences::kFileName);
      c.write(prefs);
      prefs.Save();
    }
    // Listening begins before the start, or a complaint made while the setting is first read would
    // be missed.
    LogCapture log;
    {
      Start start(folder.Path());
      EXPECT_TRUE(start.SettingOn());
      start.ExpectShows(true);
      EXPECT_TRUE(log.Contains(VibrationSetting::Key));
      start.TapTheName();  // the player's choice replaces it
    }
    // Off here proves that the tap overwrote the bad value: had it stayed, the setting would read
    // as on again.
    Start next(folder.Path());
    EXPECT_FALSE(next.SettingOn());
  }
}

}  // namespace
}  // namespace zabo::test
