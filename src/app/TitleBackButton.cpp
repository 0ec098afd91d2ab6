#include "app/TitleBackButton.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"

namespace zabo {

void TitleBackButton::OnCreate() {
  if (!_backButton) return;
  Engine* engine = &GetEngine();
  _backButton->OnClick().Add([engine] { engine->LoadScene("Title"); });
}

}  // namespace zabo
