/*
 * The phases of a game, which MainManager's update switches on.
 */
#pragma once

namespace zabo {

enum class GameState { MOVE = 0, DROP = 1, GAMEOVER = 2, STOP = 3 };

const char* ToString(GameState state);

}  // namespace zabo
