#pragma once

#include <string>

namespace zabo {

class Engine;

// The text of `term` in the player's language, for the fixed captions that scene data puts on
// screen; the term itself when no term table is bound (bare test engines).
std::string SceneText(Engine& engine, const std::string& term);

}  // namespace zabo
