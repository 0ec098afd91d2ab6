/*
 * Looks the term table up anew at each call, so a text asked for after a language change comes in
 * the new language.
 */
#include "app/TermText.h"

#include "platform/engine/Engine.h"
#include "platform/system/Localization.h"

namespace zabo {

std::string TermText(Engine& engine, const std::string& term) {
  if (Localization* texts = engine.ProjectContainer().TryResolve<Localization>())
    return texts->Translate(term);
  return term;
}

}  // namespace zabo
