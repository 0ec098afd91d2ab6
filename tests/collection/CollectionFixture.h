#pragma once

#include "collection/CollectionHeaderView.h"
#include "collection/CollectionPresenter.h"
#include "collection/CollectionView.h"
#include "collection/LevelupDialogPresenter.h"
#include "collection/LevelupDialogView.h"
#include "collection/RefusalNote.h"
#include "helpers/GameRunFixture.h"
#include "platform/engine/SceneObject.h"

namespace zabo::test {

// The whole game booted to the title, then the collection opened on a save holding the given
// coins and shop level.
class CollectionTest : public GameRunTest {
 protected:
  void Open(int coins, int level) {
    BootToTitle();
    save_->Save("Money", coins);
    save_->Save("Level", level);
    engine_.LoadScene("Collection");
    Frames(2);  // built, then its first frame
    ASSERT_EQ(engine_.ActiveSceneName(), "Collection");
    presenter_ = engine_.FindObjectOfType<CollectionPresenter>();
    ASSERT_NE(presenter_, nullptr);
  }

  CollectionView& View() { return *presenter_->_view; }
  CollectionHeaderView& Header() { return *engine_.FindObjectOfType<CollectionHeaderView>(); }
  LevelupDialogPresenter& LevelupDialog() { return *presenter_->_levelupDialogPresenter; }
  RefusalNote& Note() { return *presenter_->_refusalNote; }

  // The levels whose fruits are shown, in order.
  std::vector<int> ShownFruits() {
    std::vector<int> shown;
    for (std::size_t i = 0; i < View()._fruitsList.size(); ++i)
      if (View()._fruitsList[i]->ActiveSelf()) shown.push_back(static_cast<int>(i) + 1);
    return shown;
  }
  bool PriceShown() { return View()._nextLevelPriceObject->ActiveSelf(); }
  std::string Price() { return View().NextLevelPriceText()->Value(); }

  CollectionPresenter* presenter_ = nullptr;
};

}  // namespace zabo::test
