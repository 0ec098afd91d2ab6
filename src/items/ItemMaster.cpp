/*
 * Looks items up by a linear scan and returns copies, so changing a returned record leaves the
 * catalogue as it was.
 */
#include "items/ItemMaster.h"

#include <algorithm>

#include "platform/engine/Container.h"

namespace zabo {

std::optional<ItemMaster::ItemParam> ItemMaster::GetItem(int itemId) const {
  auto it = std::find_if(itemParams_.begin(), itemParams_.end(),
                         [&](const ItemParam& p) { return p.id == itemId; });
  if (it == itemParams_.end()) return std::nullopt;
  return *it;
}

void ItemMaster::InstallBindings(Container& container) {
  // Throws std::bad_weak_ptr if no shared_ptr owns this catalogue.
  container.BindInstance<ItemMaster>(shared_from_this());
}

}  // namespace zabo
