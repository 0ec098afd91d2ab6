#pragma once

#include <optional>
#include <set>
#include <string>

#include "app/DataAssetLoader.h"
#include "items/ItemMaster.h"

namespace zabo {

// Reads the item catalogue from its JSON asset:
//   {"itemParams": [{"id": 1, "name": "...", "detail": "...", "fileName": "..."}, ...]}
// with DefaultPath(), LoadFile() and LoadText() of DataAssetLoader; its bad data is reported
// there. A catalogue that lacks one of the ids 1 to 4, which the item menu shows, is reported
// too.
class ItemMasterLoader final
    : public DataAssetLoader<ItemMasterLoader, ItemMaster, ItemMaster::ItemParam> {
 public:
  static constexpr DataAssetNames kNames = {
      "ItemMaster.json",       "Item catalogue", "itemParams", "entry", "id", "id",
      "no items are available"};

 private:
  std::optional<ItemMaster::ItemParam> Read(const nlohmann::json& entry,
                                            std::string& fault) const override;
  void Check(const ItemMaster::ItemParam& param, const std::string& named) override;
  void Checked(const std::string& where) override;

  std::set<int> seen_;
};

}  // namespace zabo
