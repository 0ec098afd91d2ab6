/*
 * Holds the support screen's button links, which are filled by object name while a scene is put
 * together and later handed to the remap one by one.
 */
#include "support/SupportSceneView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

void SupportSceneView::Reset() {
  const auto find = [this](const char* name) {
    // A name that finds no object empties its link, whatever it held before.
    SceneObject* object = GetEngine().Find(name);
    return Ref<Button>(object ? object->GetComponent<Button>() : nullptr);
  };
  licenseButton = find("LicenseButton");
  supportButton = find("SupportButton");
  privacyButton = find("PrivacyButton");
  termsButton = find("TermsOfServiceButton");
  backButton = find("BackButton");
}

void SupportSceneView::RemapLinks(const ObjectRemap& remap) {
  remap.Remap(privacyButton);
  remap.Remap(licenseButton);
  remap.Remap(supportButton);
  remap.Remap(termsButton);
  remap.Remap(backButton);
}

}  // namespace zabo
