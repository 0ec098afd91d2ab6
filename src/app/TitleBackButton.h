#pragma once

#include "app/BackLayer.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Button;

// Any screen's way back to the title: its button, and the Back key when nothing is open there.
class TitleBackButton : public BackLayer {
  ZABO_COMPONENT(TitleBackButton)
 public:
  TitleBackButton() : BackLayer(Kind::Screen) {}

  Ref<Button> _backButton;  // scene link

  bool OnBack() override;
  void RemapLinks(const ObjectRemap& remap) override;

 protected:
  void OnCreate() override;
};

}  // namespace zabo
