/*
 * Checks how trouble with the save reaches the player, first as text and then as a dialog. The
 * text test runs Describe over kinds of notice in both languages, against the default term table.
 * The run test boots the game, makes one write fail under a real SQLite lock, and follows the
 * notice from the end of the game through a scene change to the press that dismisses it.
 */
#include "run/SaveNoticePresenter.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "app/DialogView.h"
#include "app/MenuDialog.h"
#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "helpers/GameRunFixture.h"
#include "platform/system/Localization.h"
#include "play/MainManager.h"

namespace zabo::test {
namespace {

// Every notice reads as a whole sentence in both languages, with the file or the cause in it.
TEST(SaveNoticeTextTest, EachNoticeIsTranslatedWithItsDetail) {
  Localization texts;
  ASSERT_TRUE(texts.LoadFile(Localization::DefaultTablePath()));
  using Kind = SaveNotice::Kind;
  const std::filesystem::path aside = "/data/save.db.damaged-20250101-120000";
  for (const char* language : {Localization::kEnglish, Localization::kJapanese}) {
    texts.SetLanguage(language);
    // Each term that Describe asks for passes through here, so one missing from the table fails by
    // its name, in the language being tested.
    auto translate = [&](const std::string& term) {
      EXPECT_TRUE(texts.HasTerm(term)) << term;
      return texts.Translate(term);
    };
    for (const Kind kind : {Kind::Restored, Kind::StartedFresh, Kind::LogSetAside})
      EXPECT_NE(SaveNoticePresenter::Describe({kind, StoreFault::Damage, aside, {}}, translate)
                    .find(aside.string()),
                std::string::npos);
    // With no path for the damaged file there is nothing to point the player to, so Restored
    // switches to a text of its own.
    const std::string missing =
        SaveNoticePresenter::Describe({Kind::Restored, StoreFault::Damage, {}, {}}, translate);
    EXPECT_EQ(missing, texts.Translate("SaveRestoredMissing"));
    for (const Kind kind : {Kind::ValueRestored, Kind::ValueReset})
      for (const char* key : {"Money", "Level", "Diamond"}) {
        const std::string text =
            SaveNoticePresenter::Describe({kind, StoreFault::Damage, {}, key}, translate);
        EXPECT_NE(text.find(texts.Translate(std::string("SaveKey") + key)), std::string::npos);
        EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
      }
    for (const Kind kind : {Kind::NotOpened, Kind::NotWritten, Kind::NotRestored})
      for (const StoreFault fault : {StoreFault::Damage, StoreFault::DiskFull, StoreFault::NoAccess,
                                     StoreFault::Locked, StoreFault::IoError, StoreFault::Other}) {
        const std::string text = SaveNoticePresenter::Describe({kind, fault, {}, {}}, translate);
        // A leftover {0} would mean the cause was never filled in; a leftover SaveFault would mean
        // its term was shown untranslated.
        EXPECT_EQ(text.find("{0}"), std::string::npos) << text;
        EXPECT_EQ(text.find("SaveFault"), std::string::npos) << text;
      }
  }
  texts.SetLanguage(Localization::kJapanese);
  EXPECT_EQ(
      SaveNoticePresenter::Describe({Kind::NotWritten, StoreFault::DiskFull, {}, {}},
                                    [&](const std::string& t) { return texts.Translate(t); }),
      "進行状況を保存できませんでした（ディスクがいっぱいです）。ゲームを続けている間は保持され、"
      "保存できるようになりしだい保存されます。");
}

// A write that fails in the middle of a game is told once the game is over, on the screen in
// front, and the message stays through the way back to the title until it is answered.
TEST_F(GameRunTest, AWriteFailureDuringPlayIsToldAfterTheGameAndOutlivesTheScene) {
  BootToTitle();
  TitlePresenter* title = engine_.FindObjectOfType<TitlePresenter>();
  Press(title->_view->StartButton());
  Press(title->_menuDialog->_normalModeButton.Get());
  Frames(2);
  MainManager* field = engine_.FindObjectOfType<MainManager>();
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->GetGameState(), GameState::MOVE);

  {
    // A second connection's exclusive transaction makes the write fail as it would with another
    // program on the file. The value must outlast the failure, as it is read back at the end.
    SQLite::Database other(save_->File().string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    save_->Save("WatchPointAddedVideoTimes", 1);
    other.exec("ROLLBACK");
  }
  Frames(3);
  EXPECT_EQ(engine_.FindObjectOfType<DialogView>(), nullptr) << "the game in play was interrupted";

  field->SetGameState(GameState::GAMEOVER);
  Frames(2);
  DialogView* dialog = engine_.FindObjectOfType<DialogView>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Description()->Value(), "SaveNotWritten");  // no term table bound here
  EXPECT_EQ(log_.Count(LogLevel::Error, dialog->Description()->Value()), 1);

  engine_.LoadScene("Title");
  Frames(2);
  // The same pointer as before the load shows that the dialog itself survived, not that a new one
  // was opened for the notice.
  ASSERT_EQ(engine_.FindObjectOfType<DialogView>(), dialog);
  Press(dialog->OKButton());
  Frames(1);
  EXPECT_EQ(engine_.FindObjectOfType<DialogView>(), nullptr);
  EXPECT_EQ(save_->Load<int>("WatchPointAddedVideoTimes"), 1);  // written since
}

}  // namespace
}  // namespace zabo::test
