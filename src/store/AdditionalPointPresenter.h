#pragma once

#include <string>

#include "app/DialogPresenter.h"
#include "app/DialogView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AdMobRewardVideo;
class AdditionalPointView;
class SaveDataManager;

// The bonus-diamond panel of the store: its movie button asks, in a message dialog, whether to
// watch a video for a diamond (saying how many have been watched), and on Yes starts it. The
// store pays when the video reports its reward; this panel pays nothing.
class AdditionalPointPresenter : public Component {
  ZABO_COMPONENT(AdditionalPointPresenter)
 public:
  static inline const std::string kVideoFailedMessage = "動画の読み込みに失敗しました";

  AdditionalPointPresenter() = default;
  AdditionalPointPresenter(const AdditionalPointPresenter& other)
      : Component(other), _adMobRewardVideo(other._adMobRewardVideo) {}

  Ref<AdMobRewardVideo> _adMobRewardVideo;  // scene link

  void Construct();
  void Inject(Container& container) override;

  void Show();
  bool IsShow() const;
  // The confirmation dialog opened last, while it is open.
  DialogPresenter* OpenDialog() const { return _dialogPresenter.Get(); }
  // Closes the panel, as its close button does.
  void Hide() { OnCloseButtonClicked(); }

 protected:
  void OnCreate() override;

 private:
  void SetEvents();
  void OnMovieButtonClicked() { OpenMovieDialog(); }
  void OnCloseButtonClicked();
  void OpenMovieDialog();
  void OnYes();

  Ref<AdditionalPointView> _view;
  SaveDataManager* _saveDataManager = nullptr;
  Ref<DialogPresenter> _dialogPresenter;
};

}  // namespace zabo
