#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Text;

// The version label of the title screen; it goes five seconds after the screen opens.
class ApplicationVersionView : public Component {
  ZABO_COMPONENT(ApplicationVersionView)
 public:
  static constexpr float kShownSeconds = 5;

  Ref<Text> _versionText;

  // "v" and the version, then "|adtest" with test ads and "|debug" in a debug build.
  static std::string CreateVersionText();
  static std::string CreateVersionText(bool adTestMode, bool debugMode);

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace zabo
