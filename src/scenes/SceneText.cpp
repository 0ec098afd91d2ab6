/*
 * Passes scene captions on to TermText, which does the lookup.
 */
#include "scenes/SceneText.h"

#include "app/TermText.h"

namespace zabo {

std::string SceneText(Engine& engine, const std::string& term) {
  return TermText(engine, term);
}

}  // namespace zabo
