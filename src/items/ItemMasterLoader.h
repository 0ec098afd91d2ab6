#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "items/ItemMaster.h"

namespace zabo {

// Reads the item catalogue from its JSON asset:
//   {"itemParams": [{"id": 1, "name": "...", "detail": "...", "fileName": "..."}, ...]}
// Bad data never stops the game: each fault is logged as an error naming the file and the
// entry, a faulty entry is left out, and an unreadable file gives an empty catalogue. A
// catalogue that lacks one of the ids 1 to 4, which the item menu shows, is reported too.
namespace ItemMasterLoader {

std::filesystem::path DefaultPath();  // assets/data/ItemMaster.json
std::shared_ptr<ItemMaster> LoadFile(const std::filesystem::path& file);
std::shared_ptr<ItemMaster> LoadText(std::string_view json, std::string_view source);

}  // namespace ItemMasterLoader
}  // namespace zabo
