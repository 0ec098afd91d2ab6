#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace zabo {

using Json = nlohmann::json;

// JSON decoding for answers from the network, where bad input is expected: a text that is no
// JSON, or does not fit the record, gives nothing and a logged error instead of an exception.
// Records declare their members with NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT to be read
// by member name, members of other names being ignored and missing ones keeping their default.
class JsonDecoder {
 public:
  static std::optional<Json> Parse(std::string_view text, std::string_view what = "JSON text") {
    auto json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
      Log::Error(std::string(what) + " is not valid JSON");
      return std::nullopt;
    }
    return json;
  }

  template <class T>
  static std::optional<T> Decode(std::string_view text, std::string_view what = "JSON text") {
    auto json = Parse(text, what);
    if (!json) return std::nullopt;
    try {
      return json->template get<T>();
    } catch (const Json::exception& e) {
      Log::Error(std::string(what) + " does not fit: " + e.what());
      return std::nullopt;
    }
  }
};

}  // namespace zabo
