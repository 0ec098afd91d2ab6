#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace zabo {

class AdMobInterstitial;
class GameFinishView;
class ResultPresenter;

// The panel that opens when a game is over. Its OK shows an interstitial when one is ready and
// opens the result screen after it has closed, or at once when there is none.
class GameFinishPresenter : public Component {
  ZABO_COMPONENT(GameFinishPresenter)
 public:
  enum class State { Default = 0, BackTitle = 1 };

  GameFinishPresenter() = default;
  GameFinishPresenter(const GameFinishPresenter& other)
      : Component(other),
        _adMobInterstitial(other._adMobInterstitial),
        _view(other._view),
        _resultPresenter(other._resultPresenter) {}

  // Scene links.
  Ref<AdMobInterstitial> _adMobInterstitial;
  Ref<GameFinishView> _view;
  Ref<ResultPresenter> _resultPresenter;

  // Raised each time the panel opens (the game-over sound).
  Event<> OnOpened;

  void Open();
  void Reopen() { Open(); }
  void Close();
  bool IsShow() const;
  void OnInterstitialClosed();
  State GetState() const { return _state; }

 protected:
  void OnCreate() override;

 private:
  void OnFinish();

  State _state = State::Default;
  Event<>::Id closeSubscription_ = 0;
};

}  // namespace zabo
