#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/LanguageChoice.h"
#include "helpers/ChildProcess.h"
#include "helpers/GameRunFixture.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Localization.h"
#include "platform/ui/Text.h"

namespace zabo::test {
namespace {

using namespace std::chrono_literals;

class LanguageChoiceTest : public GameRunTest {
 protected:
  LanguageChoiceTest() {
    texts_->LoadFile(Localization::DefaultTablePath());
    english_.LoadFile(Localization::DefaultTablePath());
    engine_.ProjectContainer().BindInstance<Localization>(texts_);
    engine_.ProjectContainer().BindInstance<Preferences>(prefs_);
  }

  // The texts on any screen, shown or hidden, that read as the table's English text of one of
  // the title's terms; `stale` keeps those that say otherwise in the current language.
  std::vector<std::string> English(bool stale) {
    std::vector<std::string> found;
    engine_.ForEachObject([&](SceneObject& object) {
      const Text* text = object.GetComponent<Text>();
      if (!text) return;
      const auto term = EnglishTerm(text->Value());
      if (term && (!stale || texts_->Translate(*term) != text->Value()))
        found.push_back(object.Name() + ": " + text->Value());
    });
    return found;
  }
  std::optional<std::string> EnglishTerm(const std::string& shown) {
    // Served once in English, every text of the table can be looked up again.
    for (const char* term :
         {"TitleStart", "TitleStore", "TitleCollection", "ModeMenuTitle", "ModeNormal", "ModeItem",
          "SettingsTitle", "SettingsLanguage", "Close", "LanguageName"})
      english_.Translate(term);
    english_.SetLanguage(Localization::kJapanese);
    const auto term = english_.TermShownBefore(shown);
    english_.SetLanguage(Localization::kEnglish);
    return term;
  }

  std::shared_ptr<Localization> texts_ = std::make_shared<Localization>();
  Localization english_;
  std::shared_ptr<Preferences> prefs_ =
      std::make_shared<Preferences>(folder_.Path() / Preferences::kFileName);
};

TEST_F(LanguageChoiceTest, APressRelabelsEveryScreenAtOnceAndTheChoiceIsKept) {
  BootToTitle();
  SceneObject* settings = engine_.Find("Settings Button");
  ASSERT_NE(settings, nullptr);
  Press(settings->GetComponent<Button>());
  SceneObject* button = engine_.Find("Language Button");
  ASSERT_NE(button, nullptr);
  const Text* name = button->GetComponentInChildren<Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->Value(), "English");
  EXPECT_GE(English(false).size(), 9u);  // the check sees the title's texts

  Press(button->GetComponent<Button>());
  EXPECT_EQ(texts_->CurrentLanguage(), Localization::kJapanese);
  EXPECT_EQ(name->Value(), "日本語");
  EXPECT_EQ(English(true), std::vector<std::string>{});  // the hidden mode menu too
  EXPECT_EQ(Preferences(prefs_->File()).GetString(Localization::kChoiceKey), "Japanese");

  // Round the table's languages back to the first.
  for (std::size_t i = 1; i < texts_->Languages().size(); ++i)
    Press(button->GetComponent<Button>());
  EXPECT_EQ(texts_->CurrentLanguage(), Localization::kEnglish);
  EXPECT_EQ(name->Value(), "English");
  EXPECT_EQ(Preferences(prefs_->File()).GetString(Localization::kChoiceKey), "English");

  EXPECT_FALSE(LanguageChoice::Choose(engine_, "Klingon"));
  EXPECT_EQ(texts_->CurrentLanguage(), Localization::kEnglish);
}

// A new run starts in the kept language; --lang goes before it for its own run and leaves it kept.
TEST(LanguageChoiceRunTest, TheKeptChoiceStartsTheNextRunAndLangBeatsItForOneRun) {
  TempFolder data;
  {
    Preferences prefs(data / Preferences::kFileName);
    prefs.SetString(Localization::kChoiceKey, "Japanese");
    prefs.Save();
  }
  const auto languageOf = [&](std::vector<std::string> extra) {
    std::vector<std::string> arguments = {ZABO_BINARY, "--headless", "--frames",
                                          "1",         "--data-dir", data.Path().string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    ChildProcess zabo(arguments);
    EXPECT_TRUE(zabo.Wait(60s));
    const std::string& err = zabo.Err();
    const auto at = err.find("[info] Language ");
    return at == std::string::npos ? err : err.substr(at + 16, err.find('\n', at) - at - 16);
  };
  EXPECT_EQ(languageOf({}), "Japanese (the kept choice)");
  EXPECT_EQ(languageOf({"--lang", "en"}), "English (--lang)");
  EXPECT_EQ(languageOf({}), "Japanese (the kept choice)");
}

}  // namespace
}  // namespace zabo::test
