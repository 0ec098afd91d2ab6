/*
 * Keeps its object alive across scene loads, then initializes the save data if its manager exists.
 */
#include "app/ApplicationEntryPoint.h"

#include "save/SaveDataManager.h"

namespace zabo {

void ApplicationEntryPoint::OnCreate() {
  GetEngine().DontDestroyOnLoad(Object());
  if (SaveDataManager* save = SaveDataManager::Instance()) save->Initialize();
}

}  // namespace zabo
