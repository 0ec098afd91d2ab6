#pragma once

namespace zabo {

// How many times one item has been used in the current game.
class ItemUsage {
 public:
  ItemUsage(int itemId, int usageCount) : itemId_(itemId), usageCount_(usageCount) {}

  int ItemId() const { return itemId_; }
  int UsageCount() const { return usageCount_; }

 private:
  int itemId_;
  int usageCount_;
};

}  // namespace zabo
