#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "store/ShopData.h"

namespace zabo {

// Reads the store catalogue from its JSON asset:
//   {"shopData": [{"enable": true, "sortOrder": 1, "productId": 1, "categoryId": 0,
//                  "name": "...", "price": 300, "detail": "...", "resourceFileName": "...",
//                  "currencyType": 1, "sale": true}, ...]}
// Category and currency are the enumerations' numbers. Bad data never stops the game: each
// fault is logged as an error naming the file and the row, a faulty row is left out, and an
// unreadable file gives an empty catalogue. A category or currency number outside its
// enumeration is kept (its card reports it), with a warning; so is a repeated product id.
namespace ShopDataLoader {

std::filesystem::path DefaultPath();  // assets/data/ShopData.json
std::shared_ptr<ShopData> LoadFile(const std::filesystem::path& file);
std::shared_ptr<ShopData> LoadText(std::string_view json, std::string_view source);

}  // namespace ShopDataLoader
}  // namespace zabo
