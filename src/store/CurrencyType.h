#pragma once

#include <cstdint>

namespace zabo {

// The currency of a price: diamonds, or coins (named for the heart on the old price tags).
enum class CurrencyType : std::int32_t { Diamond = 0, Heart = 1 };

}  // namespace zabo
