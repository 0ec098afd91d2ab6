/*
 * Registers the catalogue; shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns it.
 */
#include "store/ShopData.h"

#include "platform/engine/Container.h"

namespace zabo {

void ShopData::InstallBindings(Container& container) {
  container.BindInstance<ShopData>(shared_from_this());
}

}  // namespace zabo
