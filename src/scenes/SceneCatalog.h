#pragma once

namespace zabo {

class Engine;

// Registers every scene of the game with the engine, with its scene data.
void RegisterGameScenes(Engine& engine);

}  // namespace zabo
