#pragma once

#include <string>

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
// bindings, the ad start-up, the scenes, the bot and the play field's part of the summary line.
void SetUpGame(Engine& engine, const GameOptions& options);

}  // namespace zabo
