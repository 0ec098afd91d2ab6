#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace zabo {

// The five buttons of the support screen: four pages of the maker and the way back.
class SupportSceneView : public Component {
  ZABO_COMPONENT(SupportSceneView)
 public:
  // Scene links.
  Ref<Button> privacyButton;
  Ref<Button> licenseButton;
  Ref<Button> supportButton;
  Ref<Button> termsButton;
  Ref<Button> backButton;

  Button* PrivacyButton() const { return privacyButton.Get(); }
  Button* LicenseButton() const { return licenseButton.Get(); }
  Button* SupportButton() const { return supportButton.Get(); }
  Button* TermsButton() const { return termsButton.Get(); }
  Button* BackButton() const { return backButton.Get(); }

  // Fills the links from the scene's objects of the usual names; for assembling a scene.
  void Reset();

  void RemapLinks(const ObjectRemap& remap) override;
};

}  // namespace zabo
