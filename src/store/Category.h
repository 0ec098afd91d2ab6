#pragma once

#include <cstdint>

namespace zabo {

// What a store product is; only items deliver anything beyond the payment.
enum class Category : std::int32_t { Item = 0, BGM = 1, Background = 2, Diamond = 3 };

}  // namespace zabo
