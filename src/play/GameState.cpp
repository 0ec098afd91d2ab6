/*
 * Gives a game state its name as text; a value outside the enum yields "?".
 */
#include "play/GameState.h"

namespace zabo {

const char* ToString(GameState state) {
  switch (state) {
    case GameState::MOVE:
      return "MOVE";
    case GameState::DROP:
      return "DROP";
    case GameState::GAMEOVER:
      return "GAMEOVER";
    case GameState::STOP:
      return "STOP";
  }
  return "?";
}

}  // namespace zabo
