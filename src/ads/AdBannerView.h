#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Text;

// The label that sits over the banner strip; the scene sets the link and nothing drives it.
class AdBannerView : public Component {
  ZABO_COMPONENT(AdBannerView)
 public:
  Ref<Text> _adBannerText;  // scene link
  const Ref<Text>& AdBannerText() const { return _adBannerText; }
};

}  // namespace zabo
