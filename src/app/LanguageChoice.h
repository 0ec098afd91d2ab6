#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Button;
class Engine;

// The settings' language button: it shows the language in use by its own name (the term
// "LanguageName") and a press moves on to the next language of the term table, round to the
// first. The choice is kept in the preferences for the next start, and every text on every
// screen, open or hidden, says the same in the new language at once.
class LanguageChoice : public Component {
  ZABO_COMPONENT(LanguageChoice)
 public:
  Ref<Button> _languageButton;

  // Makes `language` the current one (a column of the term table), keeps it and relabels every
  // text of the engine that the term table had served. False, with nothing changed, for a
  // language the table lacks.
  static bool Choose(Engine& engine, const std::string& language);
  // The language after the current one in the table's column order.
  static std::string Next(Engine& engine);

 protected:
  void OnCreate() override;
};

}  // namespace zabo
