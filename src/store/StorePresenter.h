#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AdMobRewardVideo;
class AdditionalPointPresenter;
class SaveDataManager;
class StoreView;

// The store screen: builds the list on its first frame, keeps the header in step with the coins
// and pays the bonus diamond of each rewarded video, up to the limit of the save data.
class StorePresenter : public Component {
  ZABO_COMPONENT(StorePresenter)
 public:
  StorePresenter() = default;
  StorePresenter(const StorePresenter& other)
      : Component(other),
        storeView(other.storeView),
        _adMobRewardVideo(other._adMobRewardVideo),
        _additionalPointPresenter(other._additionalPointPresenter) {}

  // Scene links.
  Ref<StoreView> storeView;
  Ref<AdMobRewardVideo> _adMobRewardVideo;
  Ref<AdditionalPointPresenter> _additionalPointPresenter;

  void Construct();
  void Inject(Container& container) override;

  void Show();
  void UpdateView();

 protected:
  void OnStart() override;
  // The coins event belongs to the process; the screen's handler must go with the screen.
  void OnDestroy() override;

 private:
  void SetEvents();
  void Initialize();
  void OnBackButtonClicked();
  void OnAdRewarded();
  void OnAdClose();

  SaveDataManager* _saveDataManager = nullptr;
  int moneyUpdatedHandler_ = 0;
};

}  // namespace zabo
