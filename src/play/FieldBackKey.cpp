/*
 * Answers Back during a running game with a Yes/No question and stops the clock while it is open;
 * every path returns true, whether or not a dialog appears.
 */
#include "play/FieldBackKey.h"

#include <exception>

#include "app/DialogPresenter.h"
#include "app/DialogView.h"
#include "platform/engine/Engine.h"
#include "play/MainManager.h"

namespace zabo {

bool FieldBackKey::OnBack() {
  const MainManager* game = field.Get();
  if (!game || game->GetGameState() == GameState::GAMEOVER ||
      game->GetGameState() == GameState::STOP)
    return true;
  DialogPresenter* dialogs = DialogPresenter::Instance();
  if (!dialogs) return true;
  DialogPresenter* ask = nullptr;
  try {
    ask = dialogs->ShowDialog(question, DialogPresenter::DialogType::YesNo);
  } catch (const std::exception&) {
    return true;  // the dialog service has logged why; the game goes on
  }
  Engine* engine = &GetEngine();
  const float scale = engine->TimeScale();
  // Stopped only once the dialog is open, so a failed ShowDialog cannot leave the game frozen with
  // no answer to restart it.
  engine->TimeScale(0);
  ask->onYes = [engine] { engine->LoadScene("Title"); };
  ask->onNo = [engine, scale] { engine->TimeScale(scale); };
  return true;
}

}  // namespace zabo
