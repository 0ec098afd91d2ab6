#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "run/ReplayFile.h"

namespace zabo {

// What one run of the game was asked to do, read from the command line and already checked:
// numbers are in range, names are not empty, the data folder exists, the screenshot and the
// recording can be written, and a replay to play was read whole and held to the same ranges.
struct RunOptions {
  bool headless = false;
  long long frames = 0;  // quit after this many frames (0: no limit)
  std::optional<float> dt;
  std::optional<std::uint64_t> seed;
  std::string scene;    // empty: the boot scene
  std::string dataDir;  // empty: SDL's preference folder
  std::string lang;     // empty: the system's language
  std::string ads = "fill";
  std::string screenshot;  // empty: none
  // --shape: the screen's width and height; none: the portrait canvas headless, a window that
  // fits the display.
  std::optional<std::pair<int, int>> shape;
  bool autoplay = false;
  bool randomBot = false;  // --autoplay random
  std::string mode;        // empty: as the menu leaves it
  int games = 0;
  std::string logLevel = "info";
  std::string houseAd;  // empty: the production service; "local" or HOST:PORT
  std::string record;   // empty: none; else the file the run's replay is written to
  // A replay to play back; its seed, frame time, scene, mode and length are in the options too.
  std::optional<ReplayFile> replay;
};

}  // namespace zabo
