#pragma once

#include <memory>

namespace zabo {

// The game mode chosen on the title screen; one instance for the whole process, made by the
// project container only.
class GameSettings {
 public:
  enum class GameMode { Normal = 0, Item = 1 };

  GameMode _GameMode() const { return _gameMode; }
  void _GameMode(GameMode mode) { _gameMode = mode; }

  static std::shared_ptr<GameSettings> CreateForContainer() {
    return std::shared_ptr<GameSettings>(new GameSettings());
  }

 private:
  GameSettings() = default;
  GameMode _gameMode = GameMode::Item;  // a fresh process plays Item mode until the menu says
};

}  // namespace zabo
