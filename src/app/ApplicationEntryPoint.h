#pragma once

#include "app/SceneSingleton.h"

namespace zabo {

// Carried by the boot scene: stays for the whole run and sets the save data up on start.
class ApplicationEntryPoint : public SceneSingleton<ApplicationEntryPoint> {
  ZABO_COMPONENT(ApplicationEntryPoint)
 public:
  ApplicationEntryPoint() = default;
  ApplicationEntryPoint(const ApplicationEntryPoint& other) : SceneSingleton(other) {}

 protected:
  void OnCreate() override;
};

}  // namespace zabo
