#pragma once

#include <optional>

#include "store/ShopParam.h"

namespace zabo {

class SaveDataManager;
class ShopData;

// The store's questions of its catalogue and of the save data: the row of a product and whether
// it counts as bought. Made anew with every visit of the store or the collection.
class ShopModel {
 public:
  ShopModel();

  ShopData* shopData = nullptr;  // set by the scene's container after construction

  // A copy of the first row of that id, enabled or not; none when no row has it.
  std::optional<ShopParam> GetProduct(int productId) const;
  // Whether the save data's list of bought products holds the id (read afresh each time).
  bool IsPurchased(int productId) const;
  int GetCreatureTotalCount() const;
  int GetPurchasedCreatureCount() const;

 private:
  SaveDataManager* _saveDataManager;
};

}  // namespace zabo
