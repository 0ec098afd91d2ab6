#pragma once

namespace zabo {

class Button;
class Engine;

// In an Item-mode game the bot spends one item it holds, once a game, through the item button,
// the menu and the detail dialog, as a player would; a menu with nothing to use is closed again.
class BotItemUser {
 public:
  void GameStarted() { done_ = false; }
  // The button to press now, or none when there is nothing to do with items.
  Button* Next(Engine& engine);

 private:
  bool done_ = false;
};

}  // namespace zabo
