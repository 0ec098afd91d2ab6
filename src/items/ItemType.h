#pragma once

namespace zabo {

// The four item kinds; each value is the item's id.
enum class ItemType { Karashi = 1, Shichimi = 2, Miso = 3, Yuzu = 4 };

}  // namespace zabo
