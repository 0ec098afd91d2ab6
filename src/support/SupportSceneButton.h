#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Button;

// The way to the support screen from the screen that carries it.
class SupportSceneButton : public Component {
  ZABO_COMPONENT(SupportSceneButton)
 public:
  static inline const std::string kSupportScene = "Brelin/Scenes/SupportScene";

  Ref<Button> supportSceneButton;  // scene link

  void OnSupportSceneButtonClicked();
  void Hide();
  void Show();

  void RemapLinks(const ObjectRemap& remap) override;

 protected:
  void OnStart() override;
};

}  // namespace zabo
