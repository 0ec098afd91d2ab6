/*
 * Joins the support screen's buttons to what they do: four open a web page through the system
 * services, the fifth loads the title. The view is looked up once, on the presenter's own object;
 * without it nothing is wired.
 */
#include "support/SupportScenePresenter.h"

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/system/SystemServices.h"
#include "support/SupportSceneView.h"

namespace zabo {

void SupportScenePresenter::Inject(Container& container) {
  Construct(container.TryResolve<SystemServices>());
}

void SupportScenePresenter::OnCreate() {
  _view = Ref<SupportSceneView>(Object().GetComponent<SupportSceneView>());
  if (!_view) return;
  Ref<SupportScenePresenter> self(this);
  // The link is passed as a pointer to member, so the address is read at the click, and a setting
  // filled in after OnCreate still counts. A button missing from the scene is skipped.
  const auto link = [&self](Button* button, std::string SupportScenePresenter::*url) {
    if (button)
      button->OnClick().Add([self, url] {
        if (self) self->Open(self.Get()->*url);
      });
  };
  link(_view->LicenseButton(), &SupportScenePresenter::licenseURL);
  link(_view->SupportButton(), &SupportScenePresenter::supportURL);
  link(_view->PrivacyButton(), &SupportScenePresenter::privacyPolicyURL);
  link(_view->TermsButton(), &SupportScenePresenter::termsOfServiceURL);
  if (Button* back = _view->BackButton()) {
    Engine* engine = &GetEngine();
    back->OnClick().Add([engine] { engine->LoadScene("Title"); });
  }
}

// The player stays on the screen whatever the browser does; a failure is only logged.
void SupportScenePresenter::Open(const std::string& url) {
  if (!system_) {
    Log::Error("SupportScenePresenter: no browser to open " + url);
    return;
  }
  if (!system_->OpenURL(url)) Log::Warning("SupportScenePresenter: could not open " + url);
}

}  // namespace zabo
