#include "run/ReplayFile.h"

#include <gtest/gtest.h>

#include <string>

namespace zabo {
namespace {

// Every kind of event comes back from the text as it went in, to the last bit of its numbers
// (a window's pointer lands between canvas pixels).
TEST(ReplayFileTest, EveryKindOfEventSurvivesTheText) {
  using Type = Input::EventType;
  ReplayFile file;
  file.version = "v1";
  file.seed = 18446744073709551615ull;
  file.dt = 1.0f / 60;
  file.scene = "MainScene";
  file.mode = "item";
  file.frames = 900;
  file.events = {
      {3, {Type::Move, {222.222229f, 888.888916f}}},
      {3, {Type::Press, {1.0f / 3, 0}}},
      {4, {Type::Release, {1079.99988f, 1919.5f}}},
      {40, {Type::Back, {}}},
      {41, {Type::Wheel, {}, -0.3333333f}},
      {50, {Type::Press, {990, 90}}, ReplayFile::Event::Kind::AdTap},
      {60, {Type::Move, {}}, ReplayFile::Event::Kind::Background},
      {61, {Type::Move, {}}, ReplayFile::Event::Kind::Foreground},
  };
  std::string problem;
  const auto read = ReplayFile::Parse(file.Text(), "v1", problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_EQ(read->seed, file.seed);
  EXPECT_EQ(read->dt, file.dt);
  EXPECT_EQ(read->mode, "item");
  EXPECT_EQ(read->frames, 900);
  ASSERT_EQ(read->events.size(), file.events.size());
  for (std::size_t i = 0; i < file.events.size(); ++i) {
    const ReplayFile::Event& in = file.events[i];
    const ReplayFile::Event& out = read->events[i];
    EXPECT_EQ(out.frame, in.frame) << i;
    EXPECT_EQ(out.event.type, in.event.type) << i;
    EXPECT_EQ(out.event.position, in.event.position) << i;
    EXPECT_EQ(out.event.notches, in.event.notches) << i;
    EXPECT_EQ(out.kind, in.kind) << i;
  }
  EXPECT_EQ(read->Text(), file.Text());
}

}  // namespace
}  // namespace zabo
