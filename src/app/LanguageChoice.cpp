/*
 * Changes the game's language while it runs. A press of the button asks Next for the following
 * language and hands it to Choose, which switches the term table, stores the choice and rewrites
 * the texts on screen.
 */
#include "app/LanguageChoice.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zabo {

bool LanguageChoice::Choose(Engine& engine, const std::string& language) {
  Localization* texts = engine.ProjectContainer().TryResolve<Localization>();
  if (!texts || !texts->Offers(language)) {
    Log::Error("LanguageChoice: the term table has no language \"" + language + "\"");
    return false;
  }
  // The current language counts as success, with no write to the preferences and no walk over the
  // objects.
  if (language == texts->CurrentLanguage()) return true;
  texts->SetLanguage(language);
  // With no preferences bound the switch still takes place; it is just not stored.
  if (auto* prefs = engine.ProjectContainer().TryResolve<Preferences>()) {
    prefs->SetString(Localization::kChoiceKey, language);
    prefs->Save();
  }
  // Texts made up of a term and a value (a count, a price) are not the table's own; their
  // presenters write them anew whenever they show.
  engine.ForEachObject([&](SceneObject& object) {
    Text* text = object.GetComponent<Text>();
    if (!text) return;
    // A text is matched by the words it shows, which lead back to their term. Translate then
    // answers in the new language, because SetLanguage has already run. A text with no such term
    // stays as it is.
    if (const auto term = texts->TermShownBefore(text->Value()))
      text->Value(texts->Translate(*term));
  });
  Log::Info("Language " + language + ", chosen in the settings");
  return true;
}

std::string LanguageChoice::Next(Engine& engine) {
  const Localization* texts = engine.ProjectContainer().TryResolve<Localization>();
  if (!texts || texts->Languages().empty()) return Localization::kEnglish;
  const auto& languages = texts->Languages();
  const auto at = std::find(languages.begin(), languages.end(), texts->CurrentLanguage());
  // With languages A, B and C, B leads to C and C wraps round to A. A current language that is not
  // in the list also leads to A.
  if (at == languages.end() || at + 1 == languages.end()) return languages.front();
  return *(at + 1);
}

void LanguageChoice::OnCreate() {
  if (!_languageButton) return;
  Ref<LanguageChoice> self(this);
  _languageButton->OnClick().Add([self] {
    if (self) Choose(self->GetEngine(), Next(self->GetEngine()));
  });
}

}  // namespace zabo
