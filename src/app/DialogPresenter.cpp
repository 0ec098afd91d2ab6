#include "app/DialogPresenter.h"

#include <memory>
#include <stdexcept>

#include "app/BackLayer.h"
#include "app/DialogView.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"

namespace zabo {

DialogPresenter* DialogPresenter::ShowDialog(const std::string& description,
                                             DialogType dialogType) {
  Engine& engine = GetEngine();
  std::shared_ptr<SceneObject> tmpl = dialogTemplate.lock();
  if (!tmpl) {
    tmpl = engine.GetResources().Load<SceneObject>(TEMPLATE_NAME);
    dialogTemplate = tmpl;
  }
  if (!tmpl) {
    Log::Error("The dialog template \"" + TEMPLATE_NAME + "\" could not be loaded");
    throw std::runtime_error("The dialog template \"" + TEMPLATE_NAME + "\" could not be loaded");
  }

  SceneObject& copy = engine.Instantiate(*tmpl);
  DialogPresenter* dialog = copy.GetComponent<DialogPresenter>();
  DialogView* view = copy.GetComponent<DialogView>();
  if (!dialog || !view) throw std::runtime_error("The dialog template lacks its presenter or view");
  _dialogPresenter = Ref<DialogPresenter>(dialog);
  _dialogView = Ref<DialogView>(view);
  if (view->Description()) view->Description()->Value(description);

  Ref<DialogPresenter> service(this), shown(dialog);
  // Each button: the caller's callback first, then the dialog goes and is no longer current.
  // The dialog stays on screen until the frame ends, so a second press in that frame (a double
  // tap, or Yes and No together) must find it answered already.
  auto answered = std::make_shared<bool>(false);
  auto closeWith = [service, shown, answered,
                    &engine](std::function<void()> DialogPresenter::*callback) {
    return [service, shown, answered, &engine, callback] {
      if (!shown || *answered) return;
      *answered = true;
      if (callback && shown.Get()->*callback) (shown.Get()->*callback)();
      if (shown) engine.Destroy(shown->Object());
      if (service) service->_dialogPresenter = nullptr;
    };
  };
  auto show = [](Button* button, bool visible) {
    if (button) button->Object().SetActive(visible);
  };
  switch (dialogType) {
    case DialogType::YesNo:
      show(view->OKButton(), false);
      show(view->YesButton(), true);
      show(view->NoButton(), true);
      if (view->YesButton()) view->YesButton()->OnClick().Add(closeWith(&DialogPresenter::onYes));
      if (view->NoButton()) view->NoButton()->OnClick().Add(closeWith(&DialogPresenter::onNo));
      break;
    case DialogType::OK:
      show(view->OKButton(), true);
      show(view->YesButton(), false);
      show(view->NoButton(), false);
      if (view->OKButton()) view->OKButton()->OnClick().Add(closeWith(nullptr));
      break;
  }
  // Back answers as the button that says no, or the one button there is.
  Button* back = dialogType == DialogType::YesNo ? view->NoButton() : view->OKButton();
  if (back) BackLayer::AnswerWith(copy, *back);
  copy.SetActive(true);
  return dialog;
}

void DialogPresenter::Close() {
  if (_dialogPresenter) _dialogPresenter->Object().SetActive(false);
}

void DialogPresenter::OnDestroy() {
  if (onDestroyed) onDestroyed();
}

}  // namespace zabo
