#pragma once

#include <string>

namespace zabo {

class Engine;

// The text of `term` in the player's language, from the project's term table; the term itself
// when no table is bound (bare test engines).
std::string TermText(Engine& engine, const std::string& term);

}  // namespace zabo
