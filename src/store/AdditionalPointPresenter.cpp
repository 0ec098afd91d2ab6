/*
 * Runs the panel that offers diamonds for watching a video. OnCreate finds the view and hooks up
 * its buttons; OpenMovieDialog fills in the texts and asks the player, offering Yes only while the
 * day's limit is not reached. Yes leads to OnYes, which starts the video and closes the panel. The
 * view has to be found before the rest runs, as the other methods use it unchecked.
 */
#include "store/AdditionalPointPresenter.h"

#include <stdexcept>

#include "ads/AdMobRewardVideo.h"
#include "app/DialogPresenter.h"
#include "app/GameConstants.h"
#include "app/TermText.h"
#include "audio/SoundManager.h"
#include "platform/Log.h"
#include "platform/engine/SceneObject.h"
#include "save/SaveDataManager.h"
#include "store/AdditionalPointView.h"

namespace zabo {
namespace {

// "{0}" and "{1}" of a term's text replaced by the numbers.
std::string Format(std::string text, int first, int second = 0) {
  // "{0}/{1}" with 2 and 5 becomes "2/5". Searching again from the same place ends, since digits
  // never form a marker. A caller that gives one number gets 0 for any "{1}".
  for (const auto& [marker, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}})
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
      text.replace(at, 3, std::to_string(value));
  return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on after the inserted text, so a `to` that contains `from` is not replaced
  // again. `from` must not be empty: an empty one matches everywhere and the loop would not end.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void ShowMessage(const std::string& message) {
  if (DialogPresenter* dialogs = DialogPresenter::Instance())
    dialogs->ShowDialog(message, DialogPresenter::DialogType::OK);
}

}  // namespace

void AdditionalPointPresenter::Construct() {
  _saveDataManager = SaveDataManager::Instance();
}

void AdditionalPointPresenter::Inject(Container& container) {
  container.Call(*this, &AdditionalPointPresenter::Construct);
}

void AdditionalPointPresenter::OnCreate() {
  _view = Ref<AdditionalPointView>(Object().GetComponent<AdditionalPointView>());
  if (!_view) throw std::runtime_error("view の取得に失敗");
  SetEvents();
}

void AdditionalPointPresenter::SetEvents() {
  // The handlers hold a Ref and test it, as a button or the video may call them when the presenter
  // is gone.
  Ref<AdditionalPointPresenter> self(this);
  if (Button* movie = _view->MovieButton())
    movie->OnClick().Add([self] {
      if (self) self->OnMovieButtonClicked();
    });
  if (Button* close = _view->CloseButton())
    close->OnClick().Add([self] {
      if (self) self->OnCloseButtonClicked();
    });
  // A video that was started but could not open says nothing on its own; the player who pressed
  // Yes must hear why nothing plays.
  if (_adMobRewardVideo)
    _adMobRewardVideo->OnAdFailedToOpen.Add([] { ShowMessage(kVideoFailedMessage); });
}

void AdditionalPointPresenter::Show() {
  Object().SetActive(true);
}

bool AdditionalPointPresenter::IsShow() const {
  return Object().ActiveSelf();
}

void AdditionalPointPresenter::OnCloseButtonClicked() {
  Object().SetActive(false);
}

void AdditionalPointPresenter::OpenMovieDialog() {
  Engine& engine = GetEngine();
  if (Text* caption = _view->CaptionText())
    caption->Value(TermText(engine, "AdditionalPointDialogCaptionText"));
  if (Button* movie = _view->MovieButton())
    if (Text* label = movie->Object().GetComponentInChildren<Text>())
      label->Value(TermText(engine, "AdditionalPointDialogMovieButton"));

  // Without a save manager the count is 0, so the video is still offered.
  const int watched = _saveDataManager ? _saveDataManager->LoadWatchPointAddedVideoTimes() : 0;
  const int limit = GameConstants::WatchPointAddedVideoTimesPerDay;
  std::string limitLine = Format(TermText(engine, "PointDialogLimitText"), watched, limit);
  std::string lead;
  DialogPresenter::DialogType type = DialogPresenter::DialogType::OK;
  // At a limit of 5, say, 4 watched still gives the question and 5 gives the notice for tomorrow,
  // with OK alone.
  if (watched < limit) {
    lead = Format(TermText(engine, "PointDialogAdditionalPointText"),
                  GameConstants::RewardVideoAdditionalDiamond);
    type = DialogPresenter::DialogType::YesNo;
  } else {
    lead = TermText(engine, "PointDialogTomorrowText");
  }
  // The term carries a line break as a backslash and an n, two characters; here they become a real
  // one.
  ReplaceAll(limitLine, "\\n", "\n");

  DialogPresenter* dialogs = DialogPresenter::Instance();
  if (!dialogs) return;
  DialogPresenter* dialog = dialogs->ShowDialog(lead + limitLine, type);
  Ref<AdditionalPointPresenter> self(this);
  dialog->onYes = [self] {
    if (self) self->OnYes();
  };
  dialog->onNo = [] {};
  _dialogPresenter = Ref<DialogPresenter>(dialog);
}

void AdditionalPointPresenter::OnYes() {
  if (!_adMobRewardVideo) {
    Log::Error("_adMobRewardVideo is null リワード動画は再生できません");
    return;
  }
  // On a refusal the panel stays open, so the player can try again; it closes only once the video
  // has been started.
  if (!_adMobRewardVideo->Show()) {
    ShowMessage(kVideoFailedMessage);
    return;
  }
  SoundManager::Instance();
  OnCloseButtonClicked();
}

}  // namespace zabo
