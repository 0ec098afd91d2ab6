#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Button;
class ShopDebugMenu;

// Opens the store's debug menu; outside a build for testers it hides its button instead.
class DebugItemButton : public Component {
  ZABO_COMPONENT(DebugItemButton)
 public:
  // Scene links.
  Ref<Button> _debugButton;
  Ref<ShopDebugMenu> _debugMenu;

 protected:
  void OnCreate() override;
};

}  // namespace zabo
