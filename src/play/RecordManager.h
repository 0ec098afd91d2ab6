#pragma once

#include <any>
#include <string>

#include "app/GameSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Container.h"

namespace zabo {

class GameSettings;

// Keeps the best score of each game mode: one keeper for the whole process (later copies remove
// themselves), the best of the current mode held in memory for the play field and the result.
class RecordManager : public Component {
  ZABO_COMPONENT(RecordManager)
 public:
  RecordManager() = default;
  RecordManager(const RecordManager& other) : Component(other) {}

  static RecordManager* Instance() { return instance.Get(); }
  static inline Ref<RecordManager> instance;
  static inline int record = 0;  // best score of the current category

  void Construct(GameSettings& gameSettings) { _gameSettings = &gameSettings; }
  void Inject(Container& c) override { c.Call(*this, &RecordManager::Construct); }

  std::string GetCategory() const;
  int LoadBestScore();
  void SaveBestScore(int score);
  std::any GetBestScore() const { return record; }

 protected:
  void OnCreate() override;

 private:
  GameSettings* _gameSettings = nullptr;
};

}  // namespace zabo
