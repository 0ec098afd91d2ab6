#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/render/CanvasShape.h"

namespace zabo {

// What a run needs to repeat itself: how it started and every input event (the pointer's, the
// back key's, the wheel's) with the frame it was applied in, and the frames where the game went
// to the background and came back. Kept as lines of text ending in a
// checksum line, so that a damaged file is told from a good one:
//
//   zabo-replay 1
//   version v1.0.0|debug
//   seed 5
//   dt 0.0166667
//   scene MainScene
//   mode normal
//   frames 6620
//   e 31 move 540 300.5
//   e 402 back
//   e 577 wheel -1.5
//   e 950 ad 990 90
//   e 0 canvas 1080 2337 0 127 0 92
//   e 1200 background
//   e 1500 foreground
//   ...
//   check 0123456789abcdef
struct ReplayFile {
  struct Event {
    // The player's input; a tap on a full-screen ad, which owns the pointer while it shows; the
    // game gone to the background, where its time stands still, or come back from it; the
    // canvas taking another shape (the window's, a phone turned), which moves every control.
    enum class Kind { Input, AdTap, Background, Foreground, Canvas };
    long long frame = 0;
    Input::Event event{Input::EventType::Move, {}};  // the input, or where the ad was tapped
    Kind kind = Kind::Input;
    Vec2 canvas{};  // the canvas's size and safe insets, in canvas pixels
    Insets safe{};
  };
  std::string version;
  std::uint64_t seed = 0;
  float dt = 0;
  std::string scene;  // empty: the boot scene
  std::string mode;   // empty: as the menu leaves it
  long long frames = 0;
  std::vector<Event> events;

  std::string Text() const;
  // Throws std::runtime_error with the path on failure.
  void Save(const std::string& path) const;
  // The replay, or none with `problem` saying why: unreadable, not a regular file, larger than
  // RunLimits::kMaxReplayBytes, damaged, another version, or a header field out of the range the
  // command line holds its option to (named). Lines may end in CR LF.
  static std::optional<ReplayFile> Load(const std::string& path, const std::string& version,
                                        std::string& problem);
  static std::optional<ReplayFile> Parse(const std::string& text, const std::string& version,
                                         std::string& problem);
};

}  // namespace zabo
