/*
 * Builds replays in memory, turns them into text with Text() and reads that text back with
 * Parse(), without starting the game. Parse() gets the version it should expect and a string for
 * its message, and its result tests false when the text is refused. One test compares a full round
 * trip, one changes a sound recording a case at a time to find the limits, and one alters the text
 * itself. Recorded() supplies the sound recording for the last two.
 */
#include "run/ReplayFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zabo {
namespace {

// Every kind of event comes back from the text as it went in, to the last bit of its numbers
// (a window's pointer lands between canvas pixels).
TEST(ReplayFileTest, EveryKindOfEventSurvivesTheText) {
  using Type = Input::EventType;
  ReplayFile file;
  file.version = "v1";
  // 2^64 - 1, the largest seed 64 bits hold: a detour through a signed or floating-point number
  // would change it.
  file.seed = 18446744073709551615ull;
  // 1/60 has no exact binary form, so the equality below holds only if the text carries enough
  // digits.
  file.dt = 1.0f / 60;
  file.scene = "MainScene";
  file.mode = "item";
  file.frames = 900;
  // Two events share frame 3 and must keep their order. The background, foreground and canvas
  // entries hold a blank Move, since their kind says what happened.
  file.events = {
      {3, {Type::Move, {222.222229f, 888.888916f}}},
      {3, {Type::Press, {1.0f / 3, 0}}},
      {4, {Type::Release, {1079.99988f, 1919.5f}}},
      {40, {Type::Back, {}}},
      {41, {Type::Wheel, {}, -0.3333333f}},
      {50, {Type::Press, {990, 90}}, ReplayFile::Event::Kind::AdTap},
      {60, {Type::Move, {}}, ReplayFile::Event::Kind::Background},
      {61, {Type::Move, {}}, ReplayFile::Event::Kind::Foreground},
      {62, {Type::Move, {}}, ReplayFile::Event::Kind::Canvas, {1080, 2337.5f}, {0, 127, 0, 92}},
  };
  std::string problem;
  const auto read = ReplayFile::Parse(file.Text(), "v1", problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_EQ(read->seed, file.seed);
  EXPECT_EQ(read->dt, file.dt);
  EXPECT_EQ(read->mode, "item");
  EXPECT_EQ(read->frames, 900);
  // Stops the test on a mismatch, because the loop indexes both lists by the size of the first.
  ASSERT_EQ(read->events.size(), file.events.size());
  for (std::size_t i = 0; i < file.events.size(); ++i) {
    const ReplayFile::Event& in = file.events[i];
    const ReplayFile::Event& out = read->events[i];
    EXPECT_EQ(out.frame, in.frame) << i;
    EXPECT_EQ(out.event.type, in.event.type) << i;
    EXPECT_EQ(out.event.position, in.event.position) << i;
    EXPECT_EQ(out.event.notches, in.event.notches) << i;
    EXPECT_EQ(out.kind, in.kind) << i;
    EXPECT_EQ(out.canvas, in.canvas) << i;
    EXPECT_EQ(out.safe, in.safe) << i;
  }
  // Also covers the version and the scene, which have no comparison of their own above.
  EXPECT_EQ(read->Text(), file.Text());
}

// A recording that Parse() takes as it stands. Cases edit events[0], so it must keep at least one
// event.
ReplayFile Recorded() {
  ReplayFile file;
  file.version = "v1";
  file.seed = 5;
  file.dt = 1.0f / 60;
  file.scene = "MainScene";
  file.mode = "normal";
  file.frames = 600;
  file.events = {{3, {Input::EventType::Press, {540, 300}}}};
  return file;
}

// Frame 10 falls after the press at frame 3 and before the end at 600, so a refusal comes from the
// size or the insets, not from the event's place.
ReplayFile::Event Canvas(Vec2 size, Insets safe) {
  return {10, {Input::EventType::Move, {}}, ReplayFile::Event::Kind::Canvas, size, safe};
}

// A replay whose checksum was made anew for a header the command line would never take is
// refused all the same, and the message names the field. The ends of each range are taken.
TEST(ReplayFileTest, EveryHeaderFieldIsHeldToTheCommandLinesRange) {
  struct Case {
    const char* name;
    std::function<void(ReplayFile&)> change;
    const char* field;  // empty: taken
  };
  const float inf = std::numeric_limits<float>::infinity();
  // At 60 frames a second two hours are 432000 frames: 431999 is taken and 432001 refused. A dt of
  // 5 is refused although 600 such frames last just 3000 seconds, so dt has a limit of its own.
  const std::vector<Case> cases = {
      {"frames 0", [](ReplayFile& r) { r.frames = 0; }, "frames"},
      {"frames -1", [](ReplayFile& r) { r.frames = -1; }, "frames"},
      {"frames 2^63-1", [](ReplayFile& r) { r.frames = std::numeric_limits<long long>::max(); },
       "frames"},
      {"frames past two hours", [](ReplayFile& r) { r.frames = 432001; }, "frames"},
      {"frames two hours", [](ReplayFile& r) { r.frames = 431999; }, ""},
      {"frames 1",
       [](ReplayFile& r) {
         r.frames = 1;
         // The press at frame 3 would lie past the end of a one-frame game and get the replay
         // refused for its event.
         r.events.clear();
       },
       ""},
      {"dt inf", [inf](ReplayFile& r) { r.dt = inf; }, "dt"},
      {"dt -inf", [inf](ReplayFile& r) { r.dt = -inf; }, "dt"},
      {"dt nan", [](ReplayFile& r) { r.dt = std::nanf(""); }, "dt"},
      {"dt 1e30", [](ReplayFile& r) { r.dt = 1e30f; }, "dt"},
      {"dt 1e-30", [](ReplayFile& r) { r.dt = 1e-30f; }, "dt"},
      {"dt 5", [](ReplayFile& r) { r.dt = 5; }, "dt"},
      {"dt 0", [](ReplayFile& r) { r.dt = 0; }, "dt"},
      {"dt 0.0001", [](ReplayFile& r) { r.dt = 0.0001f; }, ""},
      {"dt 1", [](ReplayFile& r) { r.dt = 1; }, ""},
      {"mode bogus", [](ReplayFile& r) { r.mode = "bogus"; }, "mode"},
      {"mode item", [](ReplayFile& r) { r.mode = "item"; }, ""},
      {"mode as the menu leaves it", [](ReplayFile& r) { r.mode = ""; }, ""},
      {"an event after the end", [](ReplayFile& r) { r.events[0].frame = 601; }, "event line"},
      {"an event before the start", [](ReplayFile& r) { r.events[0].frame = -1; }, "event line"},
      {"a pointer at infinity", [inf](ReplayFile& r) { r.events[0].event.position.x = inf; },
       "event line"},
      {"a phone's canvas",
       [](ReplayFile& r) {
         // The canvas of a 390x844 screen: 1080 wide, and 1080 * 844 / 390 = 2337 high.
         r.events.push_back(Canvas({1080, 2337}, {0, 127, 0, 92}));
       },
       ""},
      {"a canvas smaller than the portrait one",
       [](ReplayFile& r) {
         // Half of 1080x1920 both ways, so the proportions are right and just the size is wrong.
         r.events.push_back(Canvas({540, 960}, {}));
       },
       "event line"},
      {"a canvas of a million pixels across",
       [](ReplayFile& r) {
         r.events.push_back(Canvas({1e6f, 1920}, {}));
       },
       "event line"},
      {"insets that cover the canvas",
       [](ReplayFile& r) {
         // The two side insets add up to 1200, more than the width of 1080.
         r.events.push_back(Canvas({1080, 1920}, {600, 0, 600, 0}));
       },
       "event line"},
      {"a negative inset",
       [](ReplayFile& r) {
         r.events.push_back(Canvas({1080, 1920}, {0, -1, 0, 0}));
       },
       "event line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReplayFile file = Recorded();
    // The change comes before Text(), so the checksum fits the changed values. Editing the
    // finished text would be refused as damage before showing anything about ranges.
    c.change(file);
    std::string problem;
    const auto read = ReplayFile::Parse(file.Text(), "v1", problem);
    if (*c.field == '\0') {
      EXPECT_TRUE(read) << problem;
    } else {
      EXPECT_FALSE(read);
      EXPECT_NE(problem.find(c.field), std::string::npos) << problem;
    }
  }
}

// A replay copied through a tool that writes Windows line ends plays as it was; a stray CR inside
// a line is still damage.
TEST(ReplayFileTest, CrLfLineEndsAreTaken) {
  const std::string text = Recorded().Text();
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string problem;
  const auto read = ReplayFile::Parse(crlf, "v1", problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_EQ(read->Text(), text);

  std::string stray = text;
  // The CR lands in the middle of the scene's line, with no line feed after it.
  stray.insert(stray.find("MainScene"), "\r");
  EXPECT_FALSE(ReplayFile::Parse(stray, "v1", problem));
  EXPECT_NE(problem.find("damaged"), std::string::npos) << problem;
}

}  // namespace
}  // namespace zabo
