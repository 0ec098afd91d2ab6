#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/SceneSingleton.h"

namespace zabo {

class DialogView;

// The message dialog service, reached through DialogPresenter::Instance(): every ShowDialog
// makes a new dialog from the template "Prefabs/UI/Dialog/DialogCanvas", which destroys itself
// when one of its buttons is pressed. The same class sits on the root of each dialog. The Back
// key answers a dialog as its No button (Yes/No) or its OK button would.
class DialogPresenter : public SceneSingleton<DialogPresenter> {
  ZABO_COMPONENT(DialogPresenter)
 public:
  enum class DialogType { OK = 0, YesNo = 1 };
  static inline const std::string TEMPLATE_NAME = "Prefabs/UI/Dialog/DialogCanvas";

  DialogPresenter() = default;
  DialogPresenter(const DialogPresenter& other)
      : SceneSingleton(other), _dialogView(other._dialogView) {}

  Ref<DialogView> _dialogView;
  std::function<void()> onDestroyed;
  std::function<void()> onYes;
  std::function<void()> onNo;

  // Makes, fills and shows a new dialog and returns its presenter, on which the caller sets
  // onYes, onNo or onDestroyed. Throws std::runtime_error when the template cannot be loaded.
  DialogPresenter* ShowDialog(const std::string& description, DialogType dialogType);
  // Hides the current dialog, if it still exists; nothing is destroyed or called.
  void Close();
  DialogPresenter* CurrentDialog() const { return _dialogPresenter.Get(); }

  void RemapLinks(const ObjectRemap& remap) override { remap.Remap(_dialogView); }

 protected:
  void OnStart() override { _dialogPresenter = nullptr; }
  // Replaces the base's: a dialog going away must not empty the service's slot.
  void OnDestroy() override;

 private:
  // Kept for all later calls; the resources own it, so it goes with the engine that made it.
  static inline std::weak_ptr<SceneObject> dialogTemplate;
  Ref<DialogPresenter> _dialogPresenter;
};

}  // namespace zabo
