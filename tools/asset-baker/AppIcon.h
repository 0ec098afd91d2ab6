#pragma once

#include "platform/render/Bitmap.h"

namespace zabo {

// The page's icon for a phone's home screen: a watermelon, the fruit every game aims for, on the
// play field's cream-to-peach background. The background fills the square to its edges and the
// fruit keeps to the middle circle that phones leave whole when they round or cut an icon.
class AppIcon {
 public:
  static Bitmap Paint(int size);
};

}  // namespace zabo
