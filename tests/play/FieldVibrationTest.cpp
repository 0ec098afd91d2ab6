/*
 * Checks which pulses reach the haptics service when fruits drop and merge in the real play scene.
 * The fixture binds a recorder in the project container and reloads the scene, then each test
 * releases a piece or spawns overlapping pairs and runs frames. The recorded list is compared as a
 * whole, so a surplus pulse fails just like a missing one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/VibrationSetting.h"
#include "platform/system/Haptics.h"
#include "play/FieldVibration.h"
#include "play/PlayFieldFixture.h"
#include "scenes/PlayFieldLayout.h"

namespace zabo::test {
namespace {

using L = PlayFieldLayout;

struct CountingHaptics : Haptics {
  void Pulse(int milliseconds) override { pulses.push_back(milliseconds); }
  std::vector<int> pulses;
};

class FieldVibrationTest : public PlayFieldTest {
 protected:
  FieldVibrationTest() {
    // The base fixture has already loaded the scene, so this binding reaches the field's parts
    // only through another load.
    engine_.ProjectContainer().BindInstance<Haptics>(haptics_);
    Reload();  // the field's parts take their services when the scene loads
  }

  std::vector<int>& Pulses() { return haptics_->pulses; }
  VibrationSetting& Setting() { return engine_.ProjectContainer().Resolve<VibrationSetting>(); }
  // Two fruits of `kind` overlapping at `y`: they merge in the next steps.
  void PutPair(int kind, float y) {
    const float r = L::FruitRadius(kind);
    // The centres lie 1.4 r apart, less than the 2 r at which round fruits just touch: with r =
    // 0.5 that is 0.7 against 1.0.
    Spawn(kind, {-0.7f * r, y + r, 0});
    Spawn(kind, {0.7f * r, y + r, 0});
  }
  void MergeOnTheFloor(int kind) {
    PutPair(kind, L::kFloorTop);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(FramesUntil([&] { return PiecesOfKind(kind) == 0; }, 20));
    // One frame more, since a caller may read the pulses straight after this returns.
    engine_.Frame();
  }

  // Shared with the container and kept across Reload(), so pulses pile up until a test clears
  // them.
  std::shared_ptr<CountingHaptics> haptics_ = std::make_shared<CountingHaptics>();
};

TEST_F(FieldVibrationTest, ADropTapsAndAMergeTapsLongerTheBigOnesLongerStill) {
  ReleaseAt(0);
  Frames(2);
  EXPECT_EQ(Pulses(), std::vector<int>{FieldVibration::kDropPulse});

  struct Case {
    int kind;
    int pulse;
  };
  // Kinds 8 and 9 stand on either side of the step from the normal to the big pulse.
  for (const Case c :
       {Case{1, FieldVibration::kMergePulse}, Case{8, FieldVibration::kMergePulse},
        Case{9, FieldVibration::kBigMergePulse}, Case{10, FieldVibration::kBigMergePulse}}) {
    SCOPED_TRACE(c.kind);
    Reload();
    Pulses().clear();
    MergeOnTheFloor(c.kind);
    Frames(3);
    EXPECT_EQ(Pulses(), std::vector<int>{c.pulse});
  }
  // The checks above would also pass if the constants were equal; these two pin their order.
  EXPECT_GT(FieldVibration::kMergePulse, FieldVibration::kDropPulse);
  EXPECT_GT(FieldVibration::kBigMergePulse, FieldVibration::kMergePulse);
}

TEST_F(FieldVibrationTest, MergesInOneFrameGiveOnePulseTheStrongest) {
  std::vector<long long> mergedIn;
  Field().OnMerged.Add([&](int) { mergedIn.push_back(engine_.GetTime().frameCount); });
  PutPair(9, L::kFloorTop);
  PutPair(2, 2.0f);  // in the air above: it merges in the same step as the one below
  ASSERT_TRUE(FramesUntil([&] { return mergedIn.size() >= 2; }, 20));
  // If the merges fell in different frames, the single pulse expected below would prove nothing
  // about merges that share one.
  ASSERT_EQ(mergedIn[0], mergedIn[1]) << "both merges in one frame";
  Frames(3);
  EXPECT_EQ(Pulses(), std::vector<int>{FieldVibration::kBigMergePulse});
}

TEST_F(FieldVibrationTest, TurnedOffTheFieldKeepsStill) {
  Setting().On(false);
  ReleaseAt(0);
  Frames(2);
  MergeOnTheFloor(9);
  Frames(3);
  EXPECT_TRUE(Pulses().empty());

  Setting().On(true);  // back on, in the same game
  MergeOnTheFloor(3);
  // Exactly one pulse also shows that those held back while the setting was off are not made up
  // for later.
  EXPECT_EQ(Pulses(), std::vector<int>{FieldVibration::kMergePulse});
}

}  // namespace
}  // namespace zabo::test
