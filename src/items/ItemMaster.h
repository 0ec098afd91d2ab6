#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zabo {

class Container;

// The item catalogue, a data asset (assets/data/ItemMaster.json, read by ItemMasterLoader): for
// each item id the terms of its name and description and the file name of its icon under
// "Textures/Items/".
class ItemMaster : public std::enable_shared_from_this<ItemMaster> {
 public:
  struct ItemParam {
    int id = 0;
    std::string name;      // term of the item's name
    std::string detail;    // term of the item's description
    std::string fileName;  // icon: "Textures/Items/" + fileName
  };

  explicit ItemMaster(std::vector<ItemParam> itemParams) : itemParams_(std::move(itemParams)) {}

  const std::vector<ItemParam>& Data() const { return itemParams_; }
  // The first record of that id, in the catalogue's order; none when it has none.
  std::optional<ItemParam> GetItem(int itemId) const;

  // Binds this catalogue as the container's ItemMaster. Only for a catalogue held by a
  // shared_ptr, which the container then shares.
  void InstallBindings(Container& container);

 private:
  std::vector<ItemParam> itemParams_;
};

}  // namespace zabo
