/*
 * Restarts play by loading the scene that is already active.
 */
#include "play/RetryButton.h"

#include "platform/engine/Engine.h"

namespace zabo {

void RetryButton::OnClick() {
  GetEngine().LoadScene(GetEngine().ActiveSceneName());
}

}  // namespace zabo
