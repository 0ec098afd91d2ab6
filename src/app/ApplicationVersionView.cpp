/*
 * Fills the version label as its component is created, and destroys the object carrying that
 * component five real seconds after the start.
 */
#include "app/ApplicationVersionView.h"

#include "ads/AdMobConstants.h"
#include "app/GameConstants.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace zabo {

std::string ApplicationVersionView::CreateVersionText() {
  return CreateVersionText(AdMobConstants::IsAdMobTestMode, GameConstants::IsDebugMode);
}

std::string ApplicationVersionView::CreateVersionText(bool adTestMode, bool debugMode) {
  // Version 1.2 with both flags set reads "v1.2|adtest|debug", with neither "v1.2".
  return "v" + GameConstants::ApplicationVersion + (adTestMode ? "|adtest" : "") +
         (debugMode ? "|debug" : "");
}

void ApplicationVersionView::OnCreate() {
  if (_versionText) _versionText->Value(CreateVersionText());
}

// Real time: the title is reached with the time scale still at 0 from the game before.
void ApplicationVersionView::OnStart() {
  Ref<ApplicationVersionView> self(this);
  // The reference is a parameter, not a capture: the coroutine's frame keeps its parameters, while
  // the temporary lambda is gone before the wait ends.
  StartTask([](Ref<ApplicationVersionView> view) -> Task {
    co_await WaitSecondsUnscaled{kShownSeconds};
    if (view) view->GetEngine().Destroy(view->Object());
  }(self));
}

}  // namespace zabo
