#pragma once

#include <cstddef>
#include <string>

#include "run/ReplayFile.h"

namespace zabo {

class Engine;
class SimulatedAdNetwork;

// Records a run's input events as they are applied, or plays a recording back in place of the
// live input (the window's events are dropped then, so a stray mouse or key cannot steer a
// replay).
class ReplaySession {
 public:
  // Starts recording into `header`'s file at `path` when the path is not empty.
  ReplaySession(Engine& engine, std::string path, ReplayFile header);
  // Plays `replay` back.
  ReplaySession(Engine& engine, const ReplayFile& replay);
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;
  ~ReplaySession();

  // Writes the recording, with the run's length; false (and the reason logged) when it cannot.
  bool Finish();

 private:
  SimulatedAdNetwork* Ads();

  Engine& engine_;
  std::string path_;
  ReplayFile file_;
  std::size_t next_ = 0;  // the next recorded event to play
  bool paused_ = false;   // in the background, as far as the recording goes
  // The canvas as the recording last told it: the portrait one until its first canvas event.
  Vec2 canvas_{CanvasSize::Width, CanvasSize::Height};
  Insets safe_{};
};

}  // namespace zabo
