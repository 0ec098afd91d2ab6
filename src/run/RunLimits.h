#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zabo {

// The ranges of a run's values, shared by the command line and the replays it plays: a replay's
// header is held to what the command line would take.
struct RunLimits {
  static constexpr double kMinFrameTime = 0.0001;  // seconds
  static constexpr double kMaxFrameTime = 1.0;
  static constexpr std::array<std::string_view, 2> kModes = {"normal", "item"};
  // A replay plays at most two hours of game time.
  static constexpr double kMaxReplaySeconds = 2 * 60 * 60;
  // Two hours at 60 frames a second with the pointer moving in every frame is some 16 MB of
  // replay; twice that leaves room for a pointer faster than the frames.
  static constexpr std::size_t kMaxReplayBytes = 32u << 20;
};

}  // namespace zabo
