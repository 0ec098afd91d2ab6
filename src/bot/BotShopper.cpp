/*
 * Picks one button at a time for the trips to the collection and the store, going by which
 * presenter the engine finds. Next proposes a button, and Pressed has to be told of the real
 * press, since it sets the flags that keep a trip, a level-up or a purchase from repeating. From
 * the title a trip starts only if the saved balance covers something there.
 */
#include "bot/BotShopper.h"

#include <limits>

#include "app/GameConstants.h"
#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "collection/CollectionPresenter.h"
#include "collection/CollectionView.h"
#include "collection/LevelupDialogPresenter.h"
#include "collection/LevelupDialogView.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "save/SaveDataManager.h"
#include "store/AdditionalPointPresenter.h"
#include "store/AdditionalPointView.h"
#include "store/ProductContentPresenter.h"
#include "store/ProductContentView.h"
#include "store/ShopData.h"
#include "store/ShopDataLoader.h"
#include "store/ShopModel.h"
#include "store/StorePresenter.h"
#include "store/StoreView.h"
#include "support/SupportSceneView.h"

namespace zabo {
namespace {

// Hearts are paid from the money balance; every other currency type is checked against the
// diamonds. An exact balance is enough: 100 covers a price of 100.
bool Covers(const ShopParam& row, SaveDataManager& save) {
  return row.currencyType == CurrencyType::Heart ? save.GetMoney() >= row.price
                                                 : save.GetDiamond() >= row.price;
}

bool ForSale(const ShopParam& row) {
  return row.enable && row.sale && row.categoryId == Category::Item;
}

}  // namespace

Button* BotShopper::Next(Engine& engine) {
  // The support screen has nothing for the bot: it goes back to the title.
  if (auto* support = engine.FindObjectOfType<SupportSceneView>()) return support->BackButton();
  // OnCollection and OnStore use their presenter without testing it again, so they may be called
  // only after these checks.
  if (engine.FindObjectOfType<CollectionPresenter>()) return OnCollection(engine);
  if (engine.FindObjectOfType<StorePresenter>()) return OnStore(engine);
  auto* title = engine.FindObjectOfType<TitlePresenter>();
  if (!title || !title->_view) return nullptr;
  // The collection goes first when both trips are due. The store's check then runs on a later
  // call, against the coins a level-up has left.
  if (!collectionVisited_ && CanAffordLevelUp()) return title->_view->CollectionButton();
  if (!storeVisited_ && CanAffordAnItem()) return title->_view->ShopButton();
  return nullptr;
}

void BotShopper::Pressed(Engine& engine, const Button& button) {
  if (auto* title = engine.FindObjectOfType<TitlePresenter>(); title && title->_view) {
    if (&button == title->_view->CollectionButton()) {
      collectionVisited_ = true;
      // Cleared on the way in, because this flag counts for one visit and not for the whole game.
      leveledUp_ = false;
    }
    if (&button == title->_view->ShopButton()) {
      storeVisited_ = true;
      bought_ = false;
    }
  }
  if (auto* collection = engine.FindObjectOfType<CollectionPresenter>();
      collection && collection->_view && &button == collection->_view->LevelUpButton())
    leveledUp_ = true;
  // The card is recognised by comparing the pressed button with each card's purchase button. The
  // flag records the press and not its outcome, so a purchase that falls through is not tried
  // again in this visit.
  if (auto* store = engine.FindObjectOfType<StorePresenter>(); store && store->storeView)
    for (const auto& card : store->storeView->products)
      if (auto* view = card ? card->Object().GetComponent<ProductContentView>() : nullptr;
          view && &button == view->PurchaseButton())
        bought_ = true;
}

Button* BotShopper::OnCollection(Engine& engine) {
  if (auto* dialog = engine.FindObjectOfType<LevelupDialogPresenter>(); dialog && dialog->IsShow())
    return dialog->_view ? dialog->_view->OkButton() : nullptr;
  auto* collection = engine.FindObjectOfType<CollectionPresenter>();
  CollectionView* view = collection->_view.Get();
  if (!view) return nullptr;
  // After one press on level-up the answer is the back button, even if the coins would cover
  // another level.
  if (!leveledUp_ && CanAffordLevelUp()) return view->LevelUpButton();
  return view->BackButton();
}

Button* BotShopper::OnStore(Engine& engine) {
  // A message in front (a video that could not play, say) is read and closed first.
  if (DialogPresenter* service = DialogPresenter::Instance())
    if (DialogPresenter* dialog = service->CurrentDialog(); dialog && dialog->_dialogView)
      return dialog->_dialogView->OKButton() &&
                     dialog->_dialogView->OKButton()->Object().ActiveSelf()
                 ? dialog->_dialogView->OKButton()
                 : dialog->_dialogView->NoButton();
  auto* store = engine.FindObjectOfType<StorePresenter>();
  if (auto* bonus = store->_additionalPointPresenter.Get(); bonus && bonus->IsShow())
    if (auto* view = bonus->Object().GetComponent<AdditionalPointView>())
      return view->CloseButton();
  // With nothing affordable this falls through to the back button, so the bot does not get stuck
  // in the store.
  if (!bought_)
    if (Button* buy = CheapestAffordable(engine)) return buy;
  return store->storeView ? store->storeView->BackButton() : nullptr;
}

bool BotShopper::CanAffordLevelUp() const {
  SaveDataManager* save = SaveDataManager::Instance();
  if (!save) return false;
  const int level = save->GetShopLevel();
  if (level >= GameConstants::MaxShopLevel) return false;
  int price = 0;
  // The price looked up is that of the level to be reached: at level 3 it is level 4's, and 500
  // coins cover a price of 500. A failed lookup counts as not affordable, and the price is not
  // read then.
  return prices_.GetPrice(level + 1, price) && save->GetMoney() >= price;
}

bool BotShopper::CanAffordAnItem() {
  SaveDataManager* save = SaveDataManager::Instance();
  if (!save) return false;
  // Loaded on the first call and kept, as the title may ask this every frame while the trip is
  // due.
  if (!catalogue_) catalogue_ = ShopDataLoader::LoadFile(ShopDataLoader::DefaultPath());
  for (const ShopParam& row : catalogue_->Data())
    if (ForSale(row) && Covers(row, *save)) return true;
  return false;
}

// Goes through the cards on the screen and not the catalogue, since the result has to be a button
// that can be pressed. Prices are compared as plain numbers whatever their currency: if both are
// covered, 5 diamonds come before 100 hearts.
Button* BotShopper::CheapestAffordable(Engine& engine) {
  SaveDataManager* save = SaveDataManager::Instance();
  auto* store = engine.FindObjectOfType<StorePresenter>();
  if (!save || !store->storeView) return nullptr;
  StoreView& view = *store->storeView;
  auto* model = engine.SceneContainer().TryResolve<ShopModel>();
  ProductContentView* cheapest = nullptr;
  int lowest = std::numeric_limits<int>::max();
  for (const auto& card : view.products) {
    if (!card || !model) continue;
    const auto row = model->GetProduct(card->ProductId());
    auto* cardView = card->Object().GetComponent<ProductContentView>();
    // An equal price does not replace the card already found: of 300, 200 and 200, the second card
    // is kept.
    if (!row || !cardView || !ForSale(*row) || !Covers(*row, *save) || row->price >= lowest)
      continue;
    cheapest = cardView;
    lowest = row->price;
  }
  if (!cheapest || !cheapest->PurchaseButton()) return nullptr;
  // A finger would scroll the card into view first.
  if (SceneObject* content = view.Content.Get())
    if (auto* list = content->Parent() ? content->Parent()->GetComponent<ScrollRect>() : nullptr) {
      // Both rectangles are in canvas coordinates, so they compare directly. The list moves only
      // if the card sticks out at either end: with a frame at y 100 and height 400, a card at 600
      // and padding 10, it scrolls by 600 - 100 - 10 = 490.
      const Rect frame = list->Object().GetComponent<RectTransform>()->CanvasRect();
      const Rect card = cheapest->Object().GetComponent<RectTransform>()->CanvasRect();
      if (card.y < frame.y || card.y + card.h > frame.y + frame.h)
        list->ScrollBy(card.y - frame.y - list->padding);
    }
  return cheapest->PurchaseButton();
}

}  // namespace zabo
