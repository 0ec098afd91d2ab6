// Any bytes as the item catalogue. Loading must never throw, and what it keeps must be usable:
// every kept entry has its texts, and a lookup by its id finds the first entry of that id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "items/ItemMasterLoader.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  zabo::LogCapture log;
  const auto master = zabo::ItemMasterLoader::LoadText(json, "fuzz.json");
  if (!master) std::abort();
  const auto& items = master->Data();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    if (item.name.empty() || item.detail.empty() || item.fileName.empty()) std::abort();
    const auto found = master->GetItem(item.id);
    if (!found || found->id != item.id) std::abort();
    bool earlier = false;
    for (std::size_t j = 0; j < i; ++j) earlier = earlier || items[j].id == item.id;
    if (!earlier && found->name != item.name) std::abort();
  }
  return 0;
}
