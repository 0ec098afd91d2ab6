#include "bot/AutoplayBot.h"

#include "app/BackStack.h"
#include "app/DialogView.h"
#include "app/MenuDialog.h"
#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "bot/DropPlanner.h"
#include "platform/Log.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "play/MainManager.h"
#include "play/PlayView.h"
#include "promo/AndroidReviewDialogPresenter.h"
#include "promo/AndroidReviewDialogView.h"
#include "promo/HttpClient.h"
#include "result/GameFinishPresenter.h"
#include "result/GameFinishView.h"
#include "result/ResultPresenter.h"
#include "result/ResultView.h"
#include "result/RewardDialogPresenter.h"
#include "result/RewardDialogView.h"

namespace zabo {

void AutoplayBot::OnUpdate() {
  if (!field_) {
    field_ = Ref<MainManager>(GetEngine().FindObjectOfType<MainManager>());
    if (field_) {
      shopper_.GameStarted();
      itemUser_.GameStarted();
    }
  }
  // While a game runs there is no screen to press on: the search for one is left out, so that
  // the bot costs next to nothing in the frames it plays.
  const MainManager* field = field_.Get();
  const bool playing = field && (field->GetGameState() == GameState::MOVE ||
                                 field->GetGameState() == GameState::DROP);
  const BackStack* layers = BackStack::Instance();
  if ((!playing || (layers && layers->OverlayOpen())) && PressOn()) return;
  if (field && field->GetGameState() == GameState::MOVE &&
      PressAfter(itemUser_.Next(GetEngine()), kReadSeconds / 2))
    return;
  reading_ = 0;
  PlayField();
}

bool AutoplayBot::PressAfter(Button* button, float seconds) {
  if (!button) return false;
  aimedFrames_ = 0;
  reading_ += GetEngine().GetTime().unscaledDeltaTime;
  if (reading_ >= seconds) {
    if (itemUser_.ShouldPress(GetEngine(), *button)) Tap(*button);
    reading_ = 0;
  }
  return true;
}

void AutoplayBot::PlayField() {
  Engine& engine = GetEngine();
  MainManager* field = field_.Get();
  if (!field || field->GetGameState() != GameState::MOVE) {
    aimedFrames_ = 0;
    return;
  }
  // Anywhere across the drop window, which spans the glass from wall to wall.
  const float reach = MainManager::kDropWindow - 0.05f;
  // The careful bot looks again halfway through its aim: the last drop may still be rolling when
  // the next fruit comes to hand.
  if (aim_ == Aim::Random && aimedFrames_ == 0) aimX_ = engine.GetRandom().Range(-reach, reach);
  if (aim_ == Aim::Careful && (aimedFrames_ == 0 || aimedFrames_ == kAimFrames / 2)) {
    if (!tieBreaksSeeded_) tieBreaks_.Seed(engine.Config().seed ^ 0x9e3779b97f4a7c15ull);
    tieBreaksSeeded_ = true;
    aimX_ = DropPlanner::BestAim(*field, tieBreaks_);
  }
  const Vec2 pointer = PlayView::WorldToPointer(engine, {aimX_, MainManager::kHoldHeight, 0});
  if (++aimedFrames_ < kAimFrames) {
    // Glides to its aim rather than jumping there, as a finger would.
    const float t = static_cast<float>(aimedFrames_) / kAimFrames;
    const Vec2 from = PlayView::WorldToPointer(engine, field->mouseWorldPos);
    engine.GetInput().QueueMove(from + (pointer - from) * t);
  } else {
    // A tap, not a bare release: the press on the field lets go of any widget picked before.
    engine.GetInput().QueueTap(pointer);
    aimedFrames_ = 0;
  }
}

bool AutoplayBot::PressOn() {
  Engine& engine = GetEngine();
  auto* network = engine.ProjectContainer().TryResolve<SimulatedAdNetwork>();
  const auto overlay = network ? network->CurrentOverlay() : std::nullopt;
  if (overlay) {
    // A test ad: watch it for a moment (a rewarded one to its end), then close it.
    if (overlay->kind == AdOverlay::Kind::Rewarded && !overlay->ended) return true;
    if (overlay->secondsShown < kReadSeconds) return true;
    const AdRect& close = overlay->closeButton;
    network->Tap(close.x + close.width / 2, close.y + close.height / 2);
    return true;
  }
  Button* next = NextButton();
  if (!next) return false;
  reading_ += engine.GetTime().unscaledDeltaTime;
  if (reading_ >= kReadSeconds) {
    Tap(*next);
    reading_ = 0;
    shopper_.Pressed(engine, *next);
    if (auto* title = engine.FindObjectOfType<TitlePresenter>();
        title && title->_view && next == title->_view->_settingsButton.Get())
      settingsSeen_ = true;
    if (auto* menu = engine.FindObjectOfType<MenuDialog>();
        menu && (next == menu->_normalModeButton.Get() || next == menu->_itemModeButton.Get()))
      ++modesChosen_;
  }
  return true;
}

Button* AutoplayBot::NextButton() {
  Engine& engine = GetEngine();
  // A message is read and answered: no to a question (stay in the game), else OK.
  if (auto* dialog = engine.FindObjectOfType<DialogView>()) {
    Button* no = dialog->NoButton();
    return no && no->Object().ActiveSelf() ? no : dialog->OKButton();
  }
  // The title's review question is declined, and its house ad closed.
  if (auto* review = engine.FindObjectOfType<AndroidReviewDialogPresenter>();
      review && review->IsShow())
    return review->View() ? review->View()->NotReviewButton() : nullptr;
  if (auto* houseAd = engine.FindObjectOfType<HttpClient>(); houseAd && houseAd->IsShow())
    return houseAd->_noButton.Get();
  if (auto* reward = engine.FindObjectOfType<RewardDialogPresenter>(); reward && reward->IsShow())
    return reward->_view ? reward->_view->OkButton() : nullptr;
  if (auto* result = engine.FindObjectOfType<ResultPresenter>(); result && result->IsShow())
    return result->_view ? result->_view->OkButton() : nullptr;
  if (auto* finish = engine.FindObjectOfType<GameFinishPresenter>(); finish && finish->IsShow())
    return finish->_view ? finish->_view->OkButton() : nullptr;
  if (auto* menu = engine.FindObjectOfType<MenuDialog>(); menu && menu->IsShow()) {
    const bool item = modesChosen_ % 2 == 1;
    return (item ? menu->_itemModeButton : menu->_normalModeButton).Get();
  }
  if (Button* errand = shopper_.Next(engine)) return errand;
  if (auto* title = engine.FindObjectOfType<TitlePresenter>(); title && title->_view) {
    // Once a run, the settings are opened and looked at (the language left as it is), then
    // closed.
    const TitleView& view = *title->_view;
    Button* close = view._settingsCloseButton.Get();
    if (close && close->Object().ActiveInHierarchy()) return close;
    if (!settingsSeen_ && view._settingsButton) return view._settingsButton.Get();
    return view.StartButton();
  }
  return nullptr;
}

void AutoplayBot::Tap(Button& button) {
  auto* rect = button.Object().GetComponent<RectTransform>();
  if (!rect) return;
  const Rect r = rect->CanvasRect();
  const Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
  GetEngine().GetInput().QueueMove(middle);
  GetEngine().GetInput().QueueTap(middle);
}

}  // namespace zabo
