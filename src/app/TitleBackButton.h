#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zabo {

class Button;

// Any screen's way back to the title.
class TitleBackButton : public Component {
  ZABO_COMPONENT(TitleBackButton)
 public:
  Ref<Button> _backButton;  // scene link

 protected:
  void OnCreate() override;
};

}  // namespace zabo
