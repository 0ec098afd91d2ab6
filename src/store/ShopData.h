#pragma once

#include <memory>
#include <vector>

#include "store/ShopParam.h"

namespace zabo {

class Container;

// The store catalogue, a data asset (assets/data/ShopData.json, read by ShopDataLoader). The
// game never changes it.
class ShopData : public std::enable_shared_from_this<ShopData> {
 public:
  explicit ShopData(std::vector<ShopParam> shopData) : shopData_(std::move(shopData)) {}

  const std::vector<ShopParam>& Data() const { return shopData_; }
  int ProductNum() const { return static_cast<int>(shopData_.size()); }

  // Binds this catalogue as the container's ShopData. Only for a catalogue held by a
  // shared_ptr, which the container then shares.
  void InstallBindings(Container& container);

 private:
  std::vector<ShopParam> shopData_;
};

}  // namespace zabo
