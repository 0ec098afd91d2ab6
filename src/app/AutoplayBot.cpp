/*
 * Plays the game unattended. Each frame OnUpdate either lets PressOn deal with a simulated ad or
 * with the button that NextButton picks from the screens it finds, or, when there is nothing to
 * press, lets PlayField aim and drop. Presses come only after a reading time. The collection,
 * level-up and mode members carry over between frames, so that a round through title, menu and
 * collection moves on instead of repeating one step.
 */
#include "app/AutoplayBot.h"

#include "app/BackStack.h"
#include "app/DialogView.h"
#include "app/GameConstants.h"
#include "app/MenuDialog.h"
#include "app/TitlePresenter.h"
#include "app/TitleView.h"
#include "collection/CollectionPresenter.h"
#include "collection/CollectionView.h"
#include "collection/LevelupDialogPresenter.h"
#include "collection/LevelupDialogView.h"
#include "collection/ShopLevelMaster.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "play/MainManager.h"
#include "play/PlayView.h"
#include "result/GameFinishPresenter.h"
#include "result/GameFinishView.h"
#include "result/ResultPresenter.h"
#include "result/ResultView.h"
#include "result/RewardDialogPresenter.h"
#include "result/RewardDialogView.h"
#include "save/SaveDataManager.h"

namespace zabo {

void AutoplayBot::OnUpdate() {
  if (!field_) field_ = Ref<MainManager>(GetEngine().FindObjectOfType<MainManager>());
  // While a game runs there is no screen to press on: the search for one is left out, so that
  // the bot costs next to nothing in the frames it plays.
  const MainManager* field = field_.Get();
  const bool playing = field && (field->GetGameState() == GameState::MOVE ||
                                 field->GetGameState() == GameState::DROP);
  // A game in between lets the title lead to the collection once more.
  if (field) collectionVisited_ = false;
  const BackStack* layers = BackStack::Instance();
  // An overlay open above a running game is dealt with before play goes on; when PressOn finds
  // nothing to press, the frame falls through to the field.
  if ((!playing || (layers && layers->OverlayOpen())) && PressOn()) return;
  reading_ = 0;
  PlayField();
}

void AutoplayBot::PlayField() {
  Engine& engine = GetEngine();
  MainManager* field = field_.Get();
  // Leaving MOVE drops a half-taken aim, so the next turn draws a new x.
  if (!field || field->GetGameState() != GameState::MOVE) {
    aimedFrames_ = 0;
    return;
  }
  // Anywhere across the drop window, which spans the glass from wall to wall.
  const float reach = MainManager::kDropWindow - 0.05f;
  // Drawn on the first frame of an aim only, and kept until the release.
  if (aimedFrames_ == 0) aimX_ = engine.GetRandom().Range(-reach, reach);
  const Vec2 pointer = PlayView::WorldToPointer(engine, {aimX_, MainManager::kHoldHeight, 0});
  // With kAimFrames at 24, frames 1 to 23 move the pointer and the 24th lets go.
  if (++aimedFrames_ < kAimFrames) {
    // Glides to its aim rather than jumping there, as a finger would.
    const float t = static_cast<float>(aimedFrames_) / kAimFrames;
    // The start is read anew each frame, so t is a share of the distance from where mouseWorldPos
    // is now: on the twelfth frame 12/24, half of it.
    const Vec2 from = PlayView::WorldToPointer(engine, field->mouseWorldPos);
    engine.GetInput().QueueMove(from + (pointer - from) * t);
  } else {
    engine.GetInput().QueueRelease(pointer);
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
    // The ad network is given this tap directly; it does not pass through the engine's input.
    network->Tap(close.x + close.width / 2, close.y + close.height / 2);
    return true;
  }
  Button* next = NextButton();
  if (!next) return false;
  // Unscaled, so that the wait also ends while the time scale is 0.
  reading_ += engine.GetTime().unscaledDeltaTime;
  if (reading_ >= kReadSeconds) {
    Tap(*next);
    reading_ = 0;
    if (auto* collection = engine.FindObjectOfType<CollectionPresenter>();
        collection && collection->_view)
      leveledUp_ = next == collection->_view->LevelUpButton() ? true
                   : next == collection->_view->BackButton()  ? false
                                                              : leveledUp_;
    if (auto* menu = engine.FindObjectOfType<MenuDialog>(); menu && menu->IsShow()) ++modesChosen_;
  }
  return true;
}

// Messages and dialogs are looked for before the screens beneath them. The first one found
// decides, even when its button is null, and PressOn then reports nothing to press.
Button* AutoplayBot::NextButton() {
  Engine& engine = GetEngine();
  // A message is read and answered: no to a question (stay in the game), else OK.
  if (auto* dialog = engine.FindObjectOfType<DialogView>()) {
    Button* no = dialog->NoButton();
    return no && no->Object().ActiveSelf() ? no : dialog->OKButton();
  }
  if (auto* reward = engine.FindObjectOfType<RewardDialogPresenter>(); reward && reward->IsShow())
    return reward->_view ? reward->_view->OkButton() : nullptr;
  if (auto* result = engine.FindObjectOfType<ResultPresenter>(); result && result->IsShow())
    return result->_view ? result->_view->OkButton() : nullptr;
  if (auto* finish = engine.FindObjectOfType<GameFinishPresenter>(); finish && finish->IsShow())
    return finish->_view ? finish->_view->OkButton() : nullptr;
  if (auto* menu = engine.FindObjectOfType<MenuDialog>(); menu && menu->IsShow()) {
    // Even counts take the normal mode and odd ones the item mode; PressOn counts up after a tap
    // with the menu showing, so the modes alternate.
    const bool item = modesChosen_ % 2 == 1;
    return (item ? menu->_itemModeButton : menu->_normalModeButton).Get();
  }
  if (engine.FindObjectOfType<CollectionPresenter>()) return CollectionButton();
  if (auto* title = engine.FindObjectOfType<TitlePresenter>(); title && title->_view) {
    if (!collectionVisited_ && CanAffordLevelUp()) return title->_view->CollectionButton();
    return title->_view->StartButton();
  }
  return nullptr;
}

Button* AutoplayBot::CollectionButton() {
  Engine& engine = GetEngine();
  // Set as soon as the collection is seen, so that back on the title the start button is chosen
  // until a game has run.
  collectionVisited_ = true;
  if (auto* dialog = engine.FindObjectOfType<LevelupDialogPresenter>(); dialog && dialog->IsShow())
    return dialog->_view ? dialog->_view->OkButton() : nullptr;
  auto* collection = engine.FindObjectOfType<CollectionPresenter>();
  CollectionView* view = collection ? collection->_view.Get() : nullptr;
  if (!view) return nullptr;
  if (!leveledUp_ && CanAffordLevelUp()) return view->LevelUpButton();
  return view->BackButton();
}

bool AutoplayBot::CanAffordLevelUp() {
  SaveDataManager* save = SaveDataManager::Instance();
  if (!save) return false;
  const int level = save->GetShopLevel();
  if (level >= GameConstants::MaxShopLevel) return false;
  ShopLevelMaster prices;
  prices.Initialize();
  int price = 0;
  // The price asked for is that of the next level: at level 2, the one for level 3. Money equal to
  // it is enough, and a level without a price counts as out of reach.
  return prices.GetPrice(level + 1, price) && save->GetMoney() >= price;
}

void AutoplayBot::Tap(Button& button) {
  auto* rect = button.Object().GetComponent<RectTransform>();
  if (!rect) return;
  const Rect r = rect->CanvasRect();
  // A rect at x 100 that is 40 wide is tapped at x 120.
  const Vec2 middle{r.x + r.w / 2, r.y + r.h / 2};
  GetEngine().GetInput().QueueMove(middle);
  GetEngine().GetInput().QueueTap(middle);
}

}  // namespace zabo
