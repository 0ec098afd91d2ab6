#pragma once

#include "items/ItemType.h"

namespace zabo {

// Maps an item id to its kind. No range check: the effect code raises std::out_of_range for a
// value that is none of the kinds.
class Item {
 public:
  static ItemType GetItemType(int itemId) { return static_cast<ItemType>(itemId); }
};

}  // namespace zabo
