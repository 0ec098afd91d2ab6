/*
 * Loads and saves the best score under the current mode's category, mirroring it in the static
 * record. GetCategory needs Construct to have run first.
 */
#include "play/RecordManager.h"

#include <stdexcept>

#include "app/GameSettings.h"
#include "platform/engine/Engine.h"
#include "save/SaveDataManager.h"

namespace zabo {

void RecordManager::OnCreate() {
  if (instance) {  // a keeper from an earlier load of the scene is alive already
    // Leaves before touching instance, so the first keeper stays the one in use.
    GetEngine().Destroy(Object());
    return;
  }
  instance = Ref<RecordManager>(this);
  GetEngine().DontDestroyOnLoad(Object());
}

std::string RecordManager::GetCategory() const {
  if (!_gameSettings) throw std::logic_error("RecordManager has no GameSettings injected");
  switch (_gameSettings->_GameMode()) {
    case GameSettings::GameMode::Normal:
      return "normal";
    case GameSettings::GameMode::Item:
      return "item";
  }
  throw std::out_of_range("GameMode out of range: " +
                          std::to_string(static_cast<int>(_gameSettings->_GameMode())));
}

// A throw from GetCategory leaves record as it was.
int RecordManager::LoadBestScore() {
  const int value = SaveDataManager::Instance()->LoadBestScore(GetCategory(), 0);
  record = value;
  return value;
}

// Writes the score without comparing it, so a lower one replaces the best.
void RecordManager::SaveBestScore(int score) {
  SaveDataManager::Instance()->SaveBestScore(GetCategory(), 0, score);
  record = score;
}

}  // namespace zabo
