#pragma once

#include <string>
#include <vector>

#include "ads/AdMobRewardVideo.h"
#include "collection/RefusalNote.h"
#include "helpers/GameRunFixture.h"
#include "platform/ui/RectTransform.h"
#include "save/SaveDataManager.h"
#include "scenes/StoreSceneData.h"
#include "store/AdditionalPointPresenter.h"
#include "store/ProductContentPresenter.h"
#include "store/ProductContentView.h"
#include "store/ShopDataLoader.h"
#include "store/ShopModel.h"
#include "store/StorePresenter.h"
#include "store/StoreView.h"

namespace zabo::test {

// One catalogue row as the asset writes it.
inline std::string Row(int id, int category, int currency, int price, const std::string& file,
                       bool sale = true, bool enable = true, const std::string& name = "") {
  const std::string shown = name.empty() ? "Product" + std::to_string(id) : name;
  return "{\"enable\": " + std::string(enable ? "true" : "false") +
         ", \"sortOrder\": 0, \"productId\": " + std::to_string(id) +
         ", \"categoryId\": " + std::to_string(category) + ", \"name\": \"" + shown +
         "\", \"price\": " + std::to_string(price) + ", \"detail\": \"Detail" + std::to_string(id) +
         "\", \"resourceFileName\": \"" + file +
         "\", \"currencyType\": " + std::to_string(currency) +
         ", \"sale\": " + (sale ? "true" : "false") + "}";
}

// The whole game booted to the title, then the store opened on a catalogue of the test's own
// rows and a save holding the given coins and diamonds.
class StoreTest : public GameRunTest {
 protected:
  static constexpr int kItem = 0, kBGM = 1, kBackground = 2, kDiamondCategory = 3;
  static constexpr int kDiamonds = 0, kCoins = 1;

  void Open(const std::vector<std::string>& rows, int coins = 0, int diamonds = 0) {
    std::string json = "{\"shopData\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? ", " : "") + rows[i];
    json += "]}";
    engine_.RegisterScene(StoreSceneData(ShopDataLoader::LoadText(json, "test")));
    OpenAsRegistered(coins, diamonds);
  }
  // The store with the catalogue it was registered with (the shipped one, unless Open set one).
  void OpenAsRegistered(int coins, int diamonds) {
    BootToTitle();
    save_->Save("Money", coins);
    save_->Save("Diamond", diamonds);
    engine_.LoadScene("Shop");
    Frames(2);  // built, then its first frame
    ASSERT_EQ(engine_.ActiveSceneName(), "Shop");
    store_ = engine_.FindObjectOfType<StorePresenter>();
    ASSERT_NE(store_, nullptr);
  }

  StoreView& View() { return *store_->storeView; }
  ProductContentPresenter& Card(std::size_t i) { return *View().products.at(i); }
  ProductContentView& CardView(std::size_t i) {
    return *Card(i).Object().GetComponent<ProductContentView>();
  }
  void Buy(std::size_t i) { Press(CardView(i).PurchaseButton()); }
  // What the store's note says now; empty when it is not shown.
  std::string Note() { return View()._refusalNote->Shown(); }
  std::string Header() { return View().CoinNum()->Value(); }
  int Coins() { return save_->Load<int>("Money"); }
  int Diamonds() { return save_->Load<int>("Diamond"); }
  int Held(int item) {
    const auto items = save_->Load<std::vector<SaveDataManager::Item>>("ZaboItems", {});
    for (const auto& entry : items)
      if (entry.id == item) return entry.count;
    return 0;
  }

  StorePresenter* store_ = nullptr;
};

}  // namespace zabo::test
