/*
 * Wires one button to loading the support scene, and lets the screen that carries it hide or show
 * the object.
 */
#include "support/SupportSceneButton.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace zabo {

void SupportSceneButton::OnStart() {
  if (!supportSceneButton) return;
  // The handler tests its Ref at the click, so an empty one makes the click do nothing.
  Ref<SupportSceneButton> self(this);
  supportSceneButton->OnClick().Add([self] {
    if (self) self->OnSupportSceneButtonClicked();
  });
}

void SupportSceneButton::OnSupportSceneButtonClicked() {
  GetEngine().LoadScene(kSupportScene);
}

void SupportSceneButton::Hide() {
  Object().SetActive(false);
}

void SupportSceneButton::Show() {
  Object().SetActive(true);
}

void SupportSceneButton::RemapLinks(const ObjectRemap& remap) {
  remap.Remap(supportSceneButton);
}

}  // namespace zabo
