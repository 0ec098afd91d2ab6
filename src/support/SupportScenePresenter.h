#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class SupportSceneView;
class SystemServices;

// The support screen: each link opens its page in the browser and leaves the screen as it is;
// only the back button leaves, always to the title.
class SupportScenePresenter : public Component {
  ZABO_COMPONENT(SupportScenePresenter)
 public:
  // Settings: the maker's pages.
  std::string licenseURL;
  std::string supportURL;
  std::string privacyPolicyURL;
  std::string termsOfServiceURL;

  void Construct(SystemServices* system) { system_ = system; }
  void Inject(Container& container) override;

 protected:
  void OnCreate() override;

 private:
  void Open(const std::string& url);

  Ref<SupportSceneView> _view;
  SystemServices* system_ = nullptr;
};

}  // namespace zabo
