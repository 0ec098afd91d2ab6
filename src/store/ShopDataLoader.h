#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/DataAssetLoader.h"
#include "store/ShopData.h"

namespace zabo {

// Reads the store catalogue from its JSON asset:
//   {"shopData": [{"enable": true, "sortOrder": 1, "productId": 1, "categoryId": 0,
//                  "name": "...", "price": 300, "detail": "...", "resourceFileName": "...",
//                  "currencyType": 1, "sale": true}, ...]}
// with DefaultPath(), LoadFile() and LoadText() of DataAssetLoader; its bad data is reported
// there. Category and currency are the enumerations' numbers: one outside its enumeration is
// kept (its card reports it), with a warning; so is a repeated product id. A negative price, and
// for a row priced in coins a negative number of coins given back or one that with the price
// passes the 32-bit limit, make the row faulty.
class ShopDataLoader final : public DataAssetLoader<ShopDataLoader, ShopData, ShopParam> {
 public:
  static constexpr DataAssetNames kNames = {
      "ShopData.json", "Store catalogue", "shopData",          "row",
      "productId",     "product",         "the store is empty"};

 private:
  std::optional<ShopParam> Read(const nlohmann::json& row, std::string& fault) const override;
  void Check(const ShopParam& row, const std::string& named) override;

  std::set<int> seen_;
};

}  // namespace zabo
