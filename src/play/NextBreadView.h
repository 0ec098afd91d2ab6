#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"

namespace zabo {

// The widgets of the next-piece preview.
class NextBreadView : public Component {
  ZABO_COMPONENT(NextBreadView)
 public:
  Ref<Image> _nextBreadImage;  // scene link
  Image* NextBreadImage() const { return _nextBreadImage.Get(); }
};

}  // namespace zabo
