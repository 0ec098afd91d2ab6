#include "platform/engine/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace zabo {
namespace {

using Type = Input::EventType;

// A recording must see the back key and the wheel as it sees the pointer, and a replay must
// drive them as it drives the pointer, with the live ones left out.
TEST(InputTest, TheBackKeyAndTheWheelGoThroughTheWatcherAndTheFeederLikeThePointer) {
  Input input;
  std::vector<Type> seen;
  input.SetWatcher([&seen](const Input::Event& e) { seen.push_back(e.type); });
  input.QueueMove({10, 20});
  input.QueueBack();
  input.QueueWheel(-1.5f);
  input.QueueBack();  // two presses in one frame are one
  input.BeginFrame();
  EXPECT_EQ(seen, (std::vector<Type>{Type::Move, Type::Back, Type::Wheel, Type::Back}));
  EXPECT_TRUE(input.BackPressedThisFrame());
  EXPECT_FLOAT_EQ(input.WheelThisFrame(), -1.5f);
  EXPECT_EQ(input.PointerPosition(), (Vec2{10, 20}));  // not moved by the keys

  input.SetFeeder([](std::vector<Input::Event>& queued) {
    queued = {{Type::Wheel, {}, 2}, {Type::Press, {5, 6}}};
  });
  input.QueueBack();
  input.QueueWheel(7);
  input.BeginFrame();
  EXPECT_FALSE(input.BackPressedThisFrame());
  EXPECT_FLOAT_EQ(input.WheelThisFrame(), 2);
  EXPECT_TRUE(input.PressedThisFrame());

  input.SetFeeder([](std::vector<Input::Event>& queued) { queued = {{Type::Back, {}}}; });
  input.BeginFrame();
  EXPECT_TRUE(input.BackPressedThisFrame());
  EXPECT_FLOAT_EQ(input.WheelThisFrame(), 0);
  input.AddBackBlocker([] { return true; });
  input.BeginFrame();
  EXPECT_FALSE(input.BackPressedThisFrame());
}

}  // namespace
}  // namespace zabo
