/*
 * Polls the save file once a frame and shows its notices when the moment allows. They stay with
 * the save file until no game is in play and a dialog presenter exists, then are taken together,
 * and each is worded, logged and shown in turn. A notice's kind picks the term to translate, and
 * its path, fault or key fills the gap.
 */
#include "run/SaveNoticePresenter.h"

#include "app/DialogPresenter.h"
#include "app/DialogView.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SaveFile.h"
#include "platform/system/Localization.h"
#include "play/MainManager.h"

namespace zabo {
namespace {

std::string FaultTerm(StoreFault fault) {
  return std::string("SaveFault") + ToString(fault);
}

}  // namespace

std::string SaveNoticePresenter::Describe(
    const SaveNotice& notice, const std::function<std::string(const std::string&)>& translate) {
  switch (notice.kind) {
    case SaveNotice::Kind::Restored:
      // With no file moved aside there is no path to name, so this text takes no filling.
      if (notice.movedAside.empty()) return translate("SaveRestoredMissing");
      return Localization::Filled(translate("SaveRestored"), notice.movedAside.string());
    case SaveNotice::Kind::StartedFresh:
      return Localization::Filled(translate("SaveStartedFresh"), notice.movedAside.string());
    case SaveNotice::Kind::NotOpened:
      return Localization::Filled(translate("SaveNotOpened"), translate(FaultTerm(notice.fault)));
    case SaveNotice::Kind::NotRestored:
      return Localization::Filled(translate("SaveNotRestored"), translate(FaultTerm(notice.fault)));
    case SaveNotice::Kind::LogSetAside:
      return Localization::Filled(translate("SaveLogSetAside"), notice.movedAside.string());
    case SaveNotice::Kind::ValueRestored:
      return Localization::Filled(translate("SaveValueRestored"),
                                  translate("SaveKey" + notice.key));
    case SaveNotice::Kind::ValueReset:
      return Localization::Filled(translate("SaveValueReset"), translate("SaveKey" + notice.key));
    case SaveNotice::Kind::NotWritten:
      break;
  }
  // Reached by NotWritten, the one kind that breaks out of the switch.
  return Localization::Filled(translate("SaveNotWritten"), translate(FaultTerm(notice.fault)));
}

// False where the scene has no MainManager, so menus show notices at once. In a game, states other
// than MOVE and DROP let them through too.
bool SaveNoticePresenter::GameInPlay() const {
  const MainManager* field = GetEngine().FindObjectOfType<MainManager>();
  return field &&
         (field->GetGameState() == GameState::MOVE || field->GetGameState() == GameState::DROP);
}

void SaveNoticePresenter::OnUpdate() {
  Engine& engine = GetEngine();
  if (!save_) save_ = engine.ProjectContainer().TryResolve<SaveFile>();
  if (!save_ || !save_->HasNotices() || GameInPlay()) return;
  DialogPresenter* dialogs = DialogPresenter::Instance();
  // Checked before TakeNotices, so that notices are not taken while there is nothing to show them.
  if (!dialogs) return;
  const Localization* texts = engine.ProjectContainer().TryResolve<Localization>();
  auto translate = [texts](const std::string& term) {
    return texts ? texts->Translate(term) : term;
  };
  for (const SaveNotice& notice : save_->TakeNotices()) {
    const std::string text = Describe(notice, translate);
    Log::Error(text);
    // Caught per notice, so a dialog that fails does not hold back the rest; its text is in the
    // log already.
    try {
      DialogPresenter* dialog = dialogs->ShowDialog(text, DialogPresenter::DialogType::OK);
      engine.DontDestroyOnLoad(dialog->Object());
    } catch (const std::exception& e) {
      Log::Error(std::string("The save file's message could not be shown: ") + e.what());
    }
  }
}

}  // namespace zabo
