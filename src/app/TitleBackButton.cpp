/*
 * Leads back to the title scene from a button press or the Back key.
 */
#include "app/TitleBackButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace zabo {

void TitleBackButton::OnCreate() {
  if (!_backButton) return;
  // The handler captures the engine and not this component, so it does not depend on the component
  // still being there.
  Engine* engine = &GetEngine();
  _backButton->OnClick().Add([engine] { engine->LoadScene("Title"); });
}

bool TitleBackButton::OnBack() {
  // Back goes through the button's own click, so whatever else listens to the button runs too.
  if (_backButton)
    _backButton->Click();
  else
    GetEngine().LoadScene("Title");
  return true;
}

void TitleBackButton::RemapLinks(const ObjectRemap& remap) {
  BackLayer::RemapLinks(remap);
  remap.Remap(_backButton);
}

}  // namespace zabo
