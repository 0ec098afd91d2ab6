#pragma once

#include <string>

#include "store/Category.h"
#include "store/CurrencyType.h"

namespace zabo {

// One product of the store catalogue. A value: copied, never shared.
struct ShopParam {
  bool enable = false;  // the store shows a card only for an enabled row
  int sortOrder = 0;    // not read: cards follow the catalogue's order
  int productId = 0;    // for items also the item id
  Category categoryId = Category::Item;
  // Item: term of the name; BGM, Background: the name as shown; Diamond: shown before " x ".
  std::string name;
  int price = 0;
  std::string detail;  // Item: term of the description
  // Item: icon under "Textures/Items/"; Diamond category: the quantity shown after " x ";
  // coin price: the coins a purchase adds back.
  std::string resourceFileName;
  CurrencyType currencyType = CurrencyType::Diamond;
  bool sale = true;  // Item rows: false is "Sold Out"
};

}  // namespace zabo
