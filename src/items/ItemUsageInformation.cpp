/*
 * Keeps a use count per item id in a list searched from the front; an id without a record counts
 * as unused.
 */
#include "items/ItemUsageInformation.h"

#include <algorithm>

namespace zabo {

void ItemUsageInformation::AddItemUsage(int itemId) {
  auto it = std::find_if(_itemUsages.begin(), _itemUsages.end(),
                         [&](const ItemUsage& u) { return u.ItemId() == itemId; });
  // ItemUsage has no setters, so the record is replaced in place, which keeps the order of first
  // use.
  if (it != _itemUsages.end())
    *it = ItemUsage(itemId, it->UsageCount() + 1);
  else
    _itemUsages.emplace_back(itemId, 1);
}

bool ItemUsageInformation::CanUsage(int itemId) const {
  auto it = std::find_if(_itemUsages.begin(), _itemUsages.end(),
                         [&](const ItemUsage& u) { return u.ItemId() == itemId; });
  return it == _itemUsages.end() || it->UsageCount() == 0;
}

}  // namespace zabo
