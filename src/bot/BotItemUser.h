#pragma once

namespace zabo {

class Button;
class Engine;

// In an Item-mode game the bot spends one item it holds, once a game, through the item button,
// the menu and the detail dialog, as a player would; a menu with nothing to use is closed again.
// It opens the menu once a game: back at the item button without having seen the dialog (the item
// it picked was refused, or the menu never opened), it plays on without items.
class BotItemUser {
 public:
  void GameStarted() { done_ = opened_ = false; }
  // The button to press now, or none when there is nothing to do with items. Asking changes
  // nothing: the bot may ask every frame before it presses.
  Button* Next(Engine& engine);
  // The bot is about to press `button`, which Next gave: whether it still should.
  bool ShouldPress(Engine& engine, const Button& button);

 private:
  static Button* MenuButton(Engine& engine);  // the item button of the play field

  bool done_ = false;
  bool opened_ = false;  // the item button was pressed in this game
};

}  // namespace zabo
