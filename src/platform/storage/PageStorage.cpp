#include "platform/storage/PageStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace zabo {

void PageStorage::Committed() {
#ifdef __EMSCRIPTEN__
  // A page without the hook (a test's own shell) keeps what it has: the copy on its timer.
  EM_ASM({
    if (Module.dataWritten) Module.dataWritten();
  });
#endif
}

}  // namespace zabo
