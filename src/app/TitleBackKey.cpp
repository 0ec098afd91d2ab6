/*
 * OnBack returns false before the quit request is reached, so a press passed on never quits too.
 */
#include "app/TitleBackKey.h"

#include "platform/engine/Engine.h"

namespace zabo {

bool TitleBackKey::OnBack() {
  Engine& engine = GetEngine();
  if (engine.GetInput().BackGoesToSystemUntaken()) return false;
  engine.RequestQuit();
  return true;
}

}  // namespace zabo
