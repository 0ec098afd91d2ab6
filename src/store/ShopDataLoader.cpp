#include "store/ShopDataLoader.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/Log.h"
#include "platform/storage/JsonInteger.h"

namespace zabo {
namespace {

using nlohmann::json;

// Each reader leaves `fault` empty and sets `out`, or says what is wrong.
bool ReadInt(const json& row, const char* key, int& out, std::string& fault) {
  if (!row.contains(key)) return (fault = std::string("has no \"") + key + "\""), false;
  const json& value = row[key];
  const auto number = JsonInteger(value);
  if (!number)
    return (fault = std::string("\"") + key + "\" must be a whole number, not " + value.dump()),
           false;
  out = *number;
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

// A coin-priced row gives back the coins its resourceFileName names. The price and those coins
// are checked against each other: neither may be negative, and together they must stay within
// the 32-bit range, or a purchase would take more than its price or run a balance past its
// limit. A text that is no whole number at all is the card's to report when it is bought.
bool CoinsBackInRange(const ShopParam& row, std::string& fault) {
  const std::string& text = row.resourceFileName;
  std::int64_t back = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, back);
  if (text.empty() || at != end ||
      (error != std::errc() && error != std::errc::result_out_of_range))
    return true;
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  if (error == std::errc() && back < 0) {
    fault = "gives back a negative number of coins (\"resourceFileName\": \"" + text + "\")";
    return false;
  }
  if (error != std::errc() || back > kMost - row.price) {
    fault = "gives back " + text + " coins for a price of " + std::to_string(row.price) +
            ", together beyond the 32-bit limit";
    return false;
  }
  return true;
}

}  // namespace

std::optional<ShopParam> ShopDataLoader::Read(const json& row, std::string& fault) const {
  if (!row.is_object()) {
    fault = "is not a record";
    return std::nullopt;
  }
  ShopParam p;
  int category = 0, currency = 0;
  if (!ReadBool(row, "enable", p.enable, fault) || !ReadInt(row, "sortOrder", p.sortOrder, fault) ||
      !ReadInt(row, "productId", p.productId, fault) ||
      !ReadInt(row, "categoryId", category, fault) || !ReadText(row, "name", p.name, fault) ||
      !ReadInt(row, "price", p.price, fault) || !ReadText(row, "detail", p.detail, fault) ||
      !ReadText(row, "resourceFileName", p.resourceFileName, fault) ||
      !ReadInt(row, "currencyType", currency, fault) || !ReadBool(row, "sale", p.sale, fault))
    return std::nullopt;
  p.categoryId = static_cast<Category>(category);
  p.currencyType = static_cast<CurrencyType>(currency);
  if (p.price < 0) {
    fault = "\"price\" must not be negative, not " + std::to_string(p.price);
    return std::nullopt;
  }
  if (p.currencyType == CurrencyType::Heart && !CoinsBackInRange(p, fault)) return std::nullopt;
  return p;
}

void ShopDataLoader::Check(const ShopParam& row, const std::string& named) {
  const auto category = static_cast<int>(row.categoryId);
  const auto currency = static_cast<int>(row.currencyType);
  if (category < 0 || category > static_cast<int>(Category::Diamond))
    Log::Warning(named + " has no category " + std::to_string(category) +
                 "; its card cannot show it");
  if (currency < 0 || currency > static_cast<int>(CurrencyType::Heart))
    Log::Warning(named + " has no currency " + std::to_string(currency) +
                 "; its card cannot sell it");
  if (!seen_.insert(row.productId).second)
    Log::Warning(named + " repeats a product id; the earlier row of that id is used");
}

}  // namespace zabo
