/*
 * Answers the store's questions by searching the catalogue and the saved purchases anew on each
 * call. Without a catalogue there is no product and the counts are zero; without save data nothing
 * counts as bought.
 */
#include "store/ShopModel.h"

#include <algorithm>

#include "save/SaveDataManager.h"
#include "store/ShopData.h"

namespace zabo {

ShopModel::ShopModel() : _saveDataManager(SaveDataManager::Instance()) {}

std::optional<ShopParam> ShopModel::GetProduct(int productId) const {
  if (!shopData) return std::nullopt;
  const auto& rows = shopData->Data();
  auto it = std::find_if(rows.begin(), rows.end(),
                         [&](const ShopParam& row) { return row.productId == productId; });
  if (it == rows.end()) return std::nullopt;
  return *it;
}

bool ShopModel::IsPurchased(int productId) const {
  if (!_saveDataManager) return false;
  const std::vector<int> bought = _saveDataManager->LoadPurchaseProduct();
  return std::find(bought.begin(), bought.end(), productId) != bought.end();
}

int ShopModel::GetCreatureTotalCount() const {
  return shopData ? shopData->ProductNum() : 0;
}

// Counts rows, not distinct ids, and includes disabled ones. IsPurchased reloads the saved list
// for each row, so 20 rows mean 20 loads.
int ShopModel::GetPurchasedCreatureCount() const {
  if (!shopData) return 0;
  return static_cast<int>(
      std::count_if(shopData->Data().begin(), shopData->Data().end(),
                    [&](const ShopParam& row) { return IsPurchased(row.productId); }));
}

}  // namespace zabo
