/*
 * Turns the catalogue's JSON text into a ShopData that is never null, so a caller gets an empty
 * store instead of a failure. LoadFile reads the bytes and hands them to LoadText, which takes the
 * rows in file order through ReadRow. ReadRow stops at the first fault a reader reports; LoadText
 * logs it and goes on with the next row.
 */
#include "store/ShopDataLoader.h"

#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace zabo::ShopDataLoader {
namespace {

using nlohmann::json;

// Names a row for the log by its position, counted from zero, and by its product id where that can
// be read. The contains test must come first, since operator[] on a const json needs the key to
// exist.
std::string RowName(std::size_t index, const json& row) {
  std::string name = "row " + std::to_string(index);
  if (row.is_object() && row.contains("productId") && row["productId"].is_number_integer())
    name += " (product " + row["productId"].dump() + ")";
  return name;
}

// Each reader leaves `fault` empty and sets `out`, or says what is wrong.
bool ReadInt(const json& row, const char* key, int& out, std::string& fault) {
  if (!row.contains(key)) return (fault = std::string("has no \"") + key + "\""), false;
  const json& value = row[key];
  // The value is compared as long long before it is narrowed, so 3000000000 is a fault and not a
  // wrapped int. A number written as 1.0 is a float to the parser and is refused too.
  if (!value.is_number_integer() || value.get<long long>() < std::numeric_limits<int>::min() ||
      value.get<long long>() > std::numeric_limits<int>::max())
    return (fault = std::string("\"") + key + "\" must be a whole number, not " + value.dump()),
           false;
  out = value.get<int>();
  return true;
}

bool ReadBool(const json& row, const char* key, bool& out, std::string& fault) {
  if (!row.contains(key)) return (fault = std::string("has no \"") + key + "\""), false;
  if (!row[key].is_boolean())
    return (fault = std::string("\"") + key + "\" must be true or false, not " + row[key].dump()),
           false;
  out = row[key].get<bool>();
  return true;
}

// Texts may be empty (a BGM row has no detail), but must be texts.
bool ReadText(const json& row, const char* key, std::string& out, std::string& fault) {
  if (!row.contains(key)) return (fault = std::string("has no \"") + key + "\""), false;
  if (!row[key].is_string())
    return (fault = std::string("\"") + key + "\" must be a text, not " + row[key].dump()), false;
  out = row[key].get<std::string>();
  return true;
}

std::optional<ShopParam> ReadRow(const json& row, std::string& fault) {
  if (!row.is_object()) {
    fault = "is not a record";
    return std::nullopt;
  }
  ShopParam p;
  int category = 0, currency = 0;
  // The || chain stops at the first reader that fails, so `fault` describes one field even if
  // several are bad.
  if (!ReadBool(row, "enable", p.enable, fault) || !ReadInt(row, "sortOrder", p.sortOrder, fault) ||
      !ReadInt(row, "productId", p.productId, fault) ||
      !ReadInt(row, "categoryId", category, fault) || !ReadText(row, "name", p.name, fault) ||
      !ReadInt(row, "price", p.price, fault) || !ReadText(row, "detail", p.detail, fault) ||
      !ReadText(row, "resourceFileName", p.resourceFileName, fault) ||
      !ReadInt(row, "currencyType", currency, fault) || !ReadBool(row, "sale", p.sale, fault))
    return std::nullopt;
  // The casts accept a number outside the enumeration; LoadText compares the range afterwards and
  // only warns.
  p.categoryId = static_cast<Category>(category);
  p.currencyType = static_cast<CurrencyType>(currency);
  return p;
}

}  // namespace

std::filesystem::path DefaultPath() {
  return std::filesystem::path(ZABO_ASSET_DIR) / "data" / "ShopData.json";
}

std::shared_ptr<ShopData> LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Store catalogue " + file.string() + ": cannot be read; the store is empty");
    return std::make_shared<ShopData>(std::vector<ShopParam>{});
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), file.string());
}

std::shared_ptr<ShopData> LoadText(std::string_view text, std::string_view source) {
  const std::string where = "Store catalogue " + std::string(source);
  std::vector<ShopParam> rows;
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    Log::Error(where + ": not valid JSON; the store is empty");
    return std::make_shared<ShopData>(std::move(rows));
  }
  if (!root.is_object() || !root.contains("shopData") || !root["shopData"].is_array()) {
    Log::Error(where + ": needs a list \"shopData\"; the store is empty");
    return std::make_shared<ShopData>(std::move(rows));
  }
  std::set<int> seen;
  const json& entries = root["shopData"];
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string fault;
    auto row = ReadRow(entries[i], fault);
    if (!row) {
      Log::Error(where + ": " + RowName(i, entries[i]) + " " + fault + "; the row is left out");
      continue;
    }
    const auto category = static_cast<int>(row->categoryId);
    const auto currency = static_cast<int>(row->currencyType);
    // Diamond and Heart are taken as the highest numbers. An enumerator added after them would
    // draw this warning until the bounds are moved.
    if (category < 0 || category > static_cast<int>(Category::Diamond))
      Log::Warning(where + ": " + RowName(i, entries[i]) + " has no category " +
                   std::to_string(category) + "; its card cannot show it");
    if (currency < 0 || currency > static_cast<int>(CurrencyType::Heart))
      Log::Warning(where + ": " + RowName(i, entries[i]) + " has no currency " +
                   std::to_string(currency) + "; its card cannot sell it");
    // insert reports false for an id already seen. With two rows of id 5 both are kept, but
    // ShopModel::GetProduct finds the first.
    if (!seen.insert(row->productId).second)
      Log::Warning(where + ": " + RowName(i, entries[i]) +
                   " repeats a product id; the earlier row of that id is used");
    // The row is moved from here, so the checks that read it must stay above.
    rows.push_back(std::move(*row));
  }
  return std::make_shared<ShopData>(std::move(rows));
}

}  // namespace zabo::ShopDataLoader
