/*
 * Lays out the settings' language row and gives its button to a LanguageChoice component, which is
 * returned to the caller.
 */
#include "scenes/LanguageSceneParts.h"

#include "app/LanguageChoice.h"
#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SceneText.h"

namespace zabo {

LanguageChoice& BuildLanguageChoice(Engine& engine, SceneObject& parent,
                                    const RectTransform& rect) {
  using namespace UiFactory;
  SceneObject& row = UiFactory::Rect(engine, parent, "Language", rect);
  // The caption takes 280 from the left edge and the button 440 from the right, so a `rect`
  // narrower than 720 makes them overlap.
  Label(engine, row, "Caption", RectTransform({0, 0.5f}, {0, 0}, {280, 110}, {0, 0.5f}),
        SceneText(engine, "SettingsLanguage"), 48, kBrown, TextAlign::MiddleLeft)
      .Bold(true);
  Button& button = MakeButton(engine, row, "Language Button",
                              RectTransform({1, 0.5f}, {0, 0}, {440, 140}, {1, 0.5f}),
                              SceneText(engine, "LanguageName"), ButtonStyle::Secondary);
  // Sits on the row and not on the button.
  auto& choice = row.AddComponent<LanguageChoice>();
  choice._languageButton = Ref<Button>(&button);
  return choice;
}

}  // namespace zabo
