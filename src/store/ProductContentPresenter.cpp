/*
 * Fills one store card from its catalogue row and carries out the purchase behind its button.
 * Initialize has to come first: it finds the view, wires the button and stores the pointers the
 * other methods rely on. A press goes to OnPurchaseButton, which checks the category, lets
 * Purchase pay and deliver in one save write, and then redraws through UpdateView. A refused press
 * ends in ExplainRefusal, which changes nothing.
 */
#include "store/ProductContentPresenter.h"

#include <charconv>
#include <stdexcept>

#include "app/Localize.h"
#include "app/SaturatingAdd.h"
#include "app/TermText.h"
#include "collection/RefusalNote.h"
#include "items/ItemMaster.h"
#include "items/Player.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/render/Sprite.h"
#include "save/SaveDataManager.h"
#include "store/ShopModel.h"

namespace zabo {
namespace {

// The whole text as a decimal integer, or none.
std::optional<int> ParseWhole(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so `at` must have reached the end:
  // "300" gives 300, while "300a", " 300", "+5" and a number too large for int give none.
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

// An item's icon is named by its row; a row priced in coins uses that field for the coins it
// adds back, and then the item catalogue names the icon of the item.
SpritePtr ItemIcon(Engine& engine, const ShopParam& row) {
  Resources& resources = engine.GetResources();
  // For a coin-priced row holding "300" this first asks for "Textures/Items/300", so a texture of
  // that name would take the place of the item's own icon.
  if (SpritePtr named = resources.Load<Sprite>("Textures/Items/" + row.resourceFileName))
    return named;
  if (const ItemMaster* items = engine.SceneContainer().TryResolve<ItemMaster>())
    if (const auto item = items->GetItem(row.productId))
      return resources.Load<Sprite>("Textures/Items/" + item->fileName);
  return nullptr;
}

}  // namespace

// May run again on the same card: the pointers and the id are replaced, while the handlers, added
// once, read the members at press time and so serve the new product.
void ProductContentPresenter::Initialize(int id, ShopModel* shopModel,
                                         SaveDataManager* saveDataManager, Localize* localize,
                                         Player* player) {
  view = Ref<ProductContentView>(Object().GetComponent<ProductContentView>());
  if (view && view->PurchaseButton()) {
    if (!bound_) {
      Ref<ProductContentPresenter> self(this);
      view->PurchaseButton()->OnClick().Add([self] {
        if (self) self->OnPurchaseButton();
      });
      view->PurchaseButton()->OnRefused().Add([self] {
        if (self) self->ExplainRefusal();
      });
      bound_ = true;
    }
    view->PurchaseButton()->Interactable(true);
  }
  _player = player;
  _saveDataManager = saveDataManager;
  _shopModel = shopModel;
  _localize = Ref<Localize>(localize);
  if (view) view->Initialize(localize);
  // Only logged: without a model each lookup yields no row, and UpdateView stops before it draws.
  if (!_shopModel) Log::Error("ShopModel is null");
  productId = id;
  // Last, because it reads the members set above. It throws for a category or currency outside its
  // enumeration, and StoreView::CreateProduct catches that.
  UpdateView();
}

void ProductContentPresenter::Show() {
  Object().SetActive(true);
}

void ProductContentPresenter::UpdateView() {
  const std::optional<ShopParam> row =
      _shopModel ? _shopModel->GetProduct(productId) : std::nullopt;
  if (!row) {
    Log::Error("Error productId= " + std::to_string(productId) + " is not found");
    return;
  }
  if (!view) return;
  Engine& engine = GetEngine();
  auto set = [](Text* text, const std::string& value) {
    if (text) text->Value(value);
  };
  switch (row->categoryId) {
    case Category::Item:
      set(view->NameText(), TermText(engine, row->name));
      set(view->DetailText(), TermText(engine, row->detail));
      if (Image* icon = view->IconImage()) icon->Sprite(ItemIcon(engine, *row));
      if (!row->sale) {
        set(view->ButtonText(), TermText(engine, "Sold Out"));
        // UpdateButtonState gives the same answer below, but it returns early without save data;
        // this keeps a sold-out item pale in that case too.
        if (view->PurchaseButton()) view->PurchaseButton()->Interactable(false);
      }
      break;
    case Category::BGM:
    case Category::Background:
      set(view->NameText(), row->name);
      if (view->DetailText()) view->DetailText()->Object().SetActive(true);
      set(view->DetailText(), GetDetailByCategory(row->categoryId));
      break;
    case Category::Diamond:
      set(view->NameText(), row->name + " x " + row->resourceFileName);
      break;
    default:
      // Leaves before the price, the count and the currency symbol are written, so those widgets
      // keep what they showed.
      throw std::out_of_range("product " + std::to_string(productId) + " has no category " +
                              std::to_string(static_cast<int>(row->categoryId)));
  }
  set(view->PriceText(), std::to_string(row->price));
  set(view->ItemCountText(), std::to_string(_player ? _player->GetItemCount(productId) : 0));
  view->ShowCurrencyTypeImage(GetCurrencyImageIndex(row->currencyType));
  UpdateButtonState();
}

void ProductContentPresenter::UpdateButtonState() {
  Button* buy = view ? view->PurchaseButton() : nullptr;
  const std::optional<ShopParam> row =
      _shopModel ? _shopModel->GetProduct(productId) : std::nullopt;
  // Without a button, a row or save data the button stays as it was. IsPurchasable uses the save
  // data unchecked, so this test must precede the call.
  if (!buy || !row || !_saveDataManager) return;
  // The sale flag counts for items alone; a BGM row with `sale` false can still be bought.
  const bool soldOut = row->categoryId == Category::Item && !row->sale;
  buy->Interactable(!soldOut && IsPurchasable(productId, row->price, row->currencyType));
}

void ProductContentPresenter::ExplainRefusal() {
  Button* buy = view ? view->PurchaseButton() : nullptr;
  const std::optional<ShopParam> row =
      _shopModel ? _shopModel->GetProduct(productId) : std::nullopt;
  if (!_refusalNote || !buy || !row || !_saveDataManager) return;
  // Sold out is tested before the balance, so an item that is both sold out and too dear is
  // reported as "Sold Out". When none of the tests applies, no note appears.
  if (row->categoryId == Category::Item && !row->sale)
    _refusalNote->Say(*buy, "Sold Out");
  else if (row->currencyType == CurrencyType::Heart && _saveDataManager->GetMoney() < row->price)
    _refusalNote->Say(*buy, "NotEnoughCoins");
  else if (row->currencyType == CurrencyType::Diamond &&
           _saveDataManager->GetDiamond() < row->price)
    _refusalNote->Say(*buy, "NotEnoughDiamonds");
}

void ProductContentPresenter::OnPurchaseButton() {
  const std::optional<ShopParam> row =
      _shopModel ? _shopModel->GetProduct(productId) : std::nullopt;
  if (!row) return;  // UpdateView has said so
  // Checked before anything is paid: a row that cannot be delivered must not take the price.
  if (row->categoryId < Category::Item || row->categoryId > Category::Diamond) {
    Log::Error("Product " + std::to_string(productId) + " has no category " +
               std::to_string(static_cast<int>(row->categoryId)) + "; nothing was bought");
    return;
  }
  if (!Purchase(*row)) {
    ExplainRefusal();  // a press that reached a pale button all the same
    return;
  }
  // OnPurchased has already been raised inside Purchase, so its listeners run before this card
  // shows its new count.
  UpdateView();
}

bool ProductContentPresenter::Purchase(const ShopParam& row) {
  if (!_saveDataManager) return false;
  // Set only for a coin-priced row, so further down it also tells which balance pays.
  std::optional<int> refund;
  if (row.currencyType == CurrencyType::Heart) {
    // Parsed before the write begins, so a malformed row is refused with nothing changed.
    refund = ParseWhole(row.resourceFileName);
    if (!refund) {
      Log::Error("Product " + std::to_string(productId) + ": \"" + row.resourceFileName +
                 "\" is not a whole number of coins; nothing was bought");
      return false;
    }
  }
  // The price, the coins of the row and the item are one write: a kill keeps all or none.
  bool bought = false;
  _saveDataManager->InOneWrite([&] {
    // A refusal here leaves the write empty; `bought` carries the answer out of the lambda.
    bought = IsPurchasable(productId, row.price, row.currencyType);
    if (!bought) return;
    // Coins move once, by the net amount: a price of 300 with "50" given back adds -250. The price
    // is widened to 64 bits before it is negated, so the negation cannot overflow.
    if (refund)
      _saveDataManager->SaveAddMoney(SaturatingAdd(*refund, -std::int64_t{row.price}));
    else
      _saveDataManager->UseDiamond(row.price);
    GivePurchaseItem(*_saveDataManager, row);
  });
  if (!bought) return false;
  Log::Info("Bought product " + std::to_string(productId) + " for " + std::to_string(row.price) +
            (refund ? " coins" : " diamonds"));
  // Raised after the write, so that listeners read the balances as they are once the price is
  // paid.
  OnPurchased.Raise();
  return true;
}

void ProductContentPresenter::GivePurchaseItem(SaveDataManager& save, const ShopParam& row) {
  switch (row.categoryId) {
    case Category::Item:
      save.AddItem(row.productId, 1);
      return;
    case Category::BGM:
    case Category::Background:
    case Category::Diamond:
      return;
  }
  // OnPurchaseButton turns such a row away before payment. A new category needs a case here and a
  // wider range check there.
  throw std::out_of_range("product " + std::to_string(row.productId) + " has no category " +
                          std::to_string(static_cast<int>(row.categoryId)));
}

// The save data must not be null; both callers test it. An id on the bought list is refused
// whatever the balance, and a balance equal to the price is enough.
bool ProductContentPresenter::IsPurchasable(int id, int price, CurrencyType currencyType) const {
  if (_shopModel && _shopModel->IsPurchased(id)) return false;
  switch (currencyType) {
    case CurrencyType::Heart:
      return _saveDataManager->GetMoney() >= price;
    case CurrencyType::Diamond:
      return _saveDataManager->GetDiamond() >= price;
  }
  // A currency outside the enumeration buys nothing, so the button of such a row goes pale.
  return false;
}

// Mapped case by case instead of cast, so that an unknown currency throws here and never becomes
// an index into the view's symbols.
ProductContentView::CurrencyImageIndex ProductContentPresenter::GetCurrencyImageIndex(
    CurrencyType currencyType) {
  switch (currencyType) {
    case CurrencyType::Diamond:
      return ProductContentView::CurrencyImageIndex::Diamond;
    case CurrencyType::Heart:
      return ProductContentView::CurrencyImageIndex::Heart;
  }
  throw std::out_of_range("no currency " + std::to_string(static_cast<int>(currencyType)));
}

std::string ProductContentPresenter::GetDetailByCategory(Category categoryId) {
  switch (categoryId) {
    case Category::BGM:
      return "BGM";
    case Category::Background:
      return "Background";
    default:
      return "";
  }
}

}  // namespace zabo
