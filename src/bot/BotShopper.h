#pragma once

#include <memory>

#include "collection/ShopLevelMaster.h"

namespace zabo {

class Button;
class Engine;
class ShopData;

// The bot's errands between games. Back on the title with coins enough, it visits the collection
// and levels up once, then the store and buys the cheapest item it can pay for, each once before
// the next game; on those screens it answers their dialogs and goes back. Found on the support
// screen, it goes back to the title.
class BotShopper {
 public:
  // A new game was dealt: the next time on the title, the errands are due again.
  void GameStarted() { collectionVisited_ = storeVisited_ = false; }
  // The button to press now, or none when no errand is due on this screen. Asking changes
  // nothing: the bot may ask every frame before it presses.
  Button* Next(Engine& engine);
  // Called with the button the bot has just pressed.
  void Pressed(Engine& engine, const Button& button);

 private:
  Button* OnCollection(Engine& engine);
  Button* OnStore(Engine& engine);
  bool CanAffordLevelUp() const;
  // The buy button of the cheapest item that the balance covers, scrolled into view; none if
  // nothing is affordable.
  Button* CheapestAffordable(Engine& engine);
  bool CanAffordAnItem();

  bool collectionVisited_ = false;
  bool storeVisited_ = false;
  bool leveledUp_ = false;  // in this visit of the collection
  bool bought_ = false;     // in this visit of the store
  std::shared_ptr<ShopData> catalogue_;
  ShopLevelMaster prices_ = Filled();  // the level prices, made once

  static ShopLevelMaster Filled() {
    ShopLevelMaster prices;
    prices.Initialize();
    return prices;
  }
};

}  // namespace zabo
