#pragma once

#include <string>

#include "run/RunSummary.h"

namespace zabo {

class Engine;

struct GameOptions {
  bool autoplay = false;     // a bot plays
  int games = 0;             // with the bot: quit once this many games have ended (0: never)
  std::string houseAd = {};  // the house-ad service: empty for production, "local" or HOST:PORT
  bool randomBot = false;    // the bot aims at random instead of with care
  std::string mode = {};     // "normal" or "item": the mode of a game started without the menu
};

// Wires the game into an engine whose platform services are bound already: the project-wide
// bindings, the ad start-up, the scenes and the bot. Returns the run's summary line with the play
// field's parts, for the run to print at its end.
RunSummary SetUpGame(Engine& engine, const GameOptions& options);

}  // namespace zabo
