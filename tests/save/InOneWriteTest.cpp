#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

#include "helpers/TempFolder.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SaveFile.h"
#include "save/SaveDataManager.h"

namespace zabo {
namespace {

class InOneWriteTest : public ::testing::Test {
 protected:
  InOneWriteTest()
      : file_(std::make_shared<SaveFile>(folder_.Path() / SaveFile::kFileName)),
        engine_(EngineConfig{1, 0.02f}) {
    engine_.ProjectContainer().BindInstance<SaveFile>(file_);
    engine_.RegisterScene({"Empty", nullptr, [](Engine&) {}});
    engine_.LoadScene("Empty");
    engine_.Frame();
    save_ = SaveDataManager::Instance();
    save_->SaveMoney(500);
    save_->MoneyUpdated.Add([&] {
      ++moneyEvents_;
      committedWhenRaised_ = file_->Store().Commits();
    });
  }

  test::TempFolder folder_;
  std::shared_ptr<SaveFile> file_;
  Engine engine_;
  SaveDataManager* save_ = nullptr;
  int moneyEvents_ = 0;
  std::uint64_t committedWhenRaised_ = 0;
};

// However many coin writes an action makes, its screens hear of the coins once, after the commit.
TEST_F(InOneWriteTest, TheCoinsAreAnnouncedOnceAfterTheCommit) {
  const auto before = file_->Store().Commits();
  save_->InOneWrite([&] {
    save_->SaveAddMoney(-100);
    save_->InOneWrite([&] { save_->SaveAddMoney(-50); });  // joins
    save_->AddItem(4, 1);
    EXPECT_EQ(moneyEvents_, 0);
  });
  EXPECT_EQ(file_->Store().Commits(), before + 1);
  EXPECT_EQ(moneyEvents_, 1);
  EXPECT_EQ(committedWhenRaised_, before + 1);
  EXPECT_EQ(save_->GetMoney(), 350);
  EXPECT_EQ(save_->GetItemCount(4), 1);

  save_->InOneWrite([&] { save_->LevelUpShop(); });  // no coins, no word of them
  EXPECT_EQ(moneyEvents_, 1);
  save_->SaveAddMoney(1);  // outside, every write is announced at once, as ever
  EXPECT_EQ(moneyEvents_, 2);
}

TEST_F(InOneWriteTest, AnActionThatThrowsChangesAndAnnouncesNothing) {
  EXPECT_THROW(save_->InOneWrite([&] {
    save_->SaveAddMoney(-100);
    save_->AddItem(4, 1);
    throw std::out_of_range("no such product");
  }),
               std::out_of_range);
  EXPECT_EQ(moneyEvents_, 0);
  EXPECT_EQ(save_->GetMoney(), 500);
  EXPECT_FALSE(save_->HasItem(4));
  save_->SaveAddMoney(1);
  EXPECT_EQ(moneyEvents_, 1);  // and what follows is announced again
}

}  // namespace
}  // namespace zabo
