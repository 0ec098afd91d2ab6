/*
 * At creation, deactivates the button and adds no handler when debug mode is off; otherwise a
 * click shows the linked menu.
 */
#include "debug/DebugItemButton.h"

#include "app/GameConstants.h"
#include "debug/ShopDebugMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace zabo {

void DebugItemButton::OnCreate() {
  if (!_debugButton) return;
  if (!GameConstants::IsDebugMode) {
    _debugButton->Object().SetActive(false);
    return;
  }
  Ref<ShopDebugMenu> menu = _debugMenu;
  _debugButton->OnClick().Add([menu] {
    if (menu) menu->Show();
  });
}

}  // namespace zabo
