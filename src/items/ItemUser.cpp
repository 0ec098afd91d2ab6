/*
 * Carries out an item's effect on the play field and then has the Player spend the unit.
 * ConsumeItem also records the use that CanUseItem reads, so spending an item is what bars it for
 * the rest of the game. Events are raised from within the effect, so listeners run before the unit
 * is spent.
 */
#include "items/ItemUser.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/ItemUsageInformation.h"
#include "items/Player.h"
#include "platform/Log.h"
#include "platform/engine/SceneObject.h"
#include "play/BreadController.h"
#include "play/MainManager.h"

namespace zabo {
namespace {

// Marked noreturn so that CanUseItem may end on this call without returning a value.
[[noreturn]] void ThrowNoKind(int itemId) {
  throw std::out_of_range("ItemType out of range: " + std::to_string(itemId));
}

}  // namespace

bool ItemUser::UseItem(int itemId) {
  if (!_player || !_itemUsageInformation) {  // the injection failed and was logged
    Log::Error("ItemUser.UseItem " + std::to_string(itemId) + ": there is no inventory");
    return false;
  }
  if (!_player->HasItem(itemId)) {
    Log::Info("ItemUser.UseItem " + std::to_string(itemId) +
              " 持っていないアイテムを使用しようとしました");
    return false;
  }
  switch (Item::GetItemType(itemId)) {
    case ItemType::Karashi:
      UseChangeNextItem();
      break;
    case ItemType::Shichimi:
      UseDeleteRandomBread();
      break;
    case ItemType::Miso:
    case ItemType::Yuzu:
      break;
    default:
      ThrowNoKind(itemId);  // before anything is spent
  }
  _player->ConsumeItem(itemId);
  Log::Info("ItemUser.UseItem " + std::to_string(itemId) + " used");
  return true;
}

bool ItemUser::CanUseItem(int itemId) {
  // The usage record is asked before the kind, so an id that is no item kind throws only when it
  // passes this test.
  if (!_itemUsageInformation || !_itemUsageInformation->CanUsage(itemId)) return false;
  switch (Item::GetItemType(itemId)) {
    case ItemType::Karashi:
    case ItemType::Miso:
    case ItemType::Yuzu:
      return true;
    case ItemType::Shichimi:
      // Shichimi needs a piece to remove; on an empty field it stays unusable and unspent.
      return _mainManager && _mainManager->ExistsBread();
  }
  ThrowNoKind(itemId);
}

void ItemUser::UseChangeNextItem() {
  if (!_mainManager) return;
  _mainManager->CreateNextBreadWithItem();
  // Raised after the change, so a listener that looks at the next fruit finds the new one.
  OnNextChanged.Raise();
}

void ItemUser::UseDeleteRandomBread() {
  if (!_mainManager) return;
  // The field chooses the fruit; the one missing afterwards is the one it took.
  struct Seen {
    int id, kind;
    Vec3 at;
  };
  // Kind and place are copied before the removal, as they can no longer be read from a fruit that
  // is gone. With ids 3, 5 and 8 before and 3 and 8 after, one event is raised, with the kind and
  // place of 5; if nothing was removed, none is.
  std::vector<Seen> before;
  for (const BreadPiece& piece : _mainManager->breadPieceList)
    if (const BreadController* fruit = piece.breadController.Get())
      before.push_back(
          {piece.masterIDNumber, fruit->GetRepublicNmber(), fruit->Object().Position()});
  _mainManager->DeleteRandomBread();
  for (const Seen& seen : before) {
    const auto& after = _mainManager->breadPieceList;
    if (std::none_of(after.begin(), after.end(),
                     [&](const BreadPiece& p) { return p.masterIDNumber == seen.id; }))
      OnPieceRemoved.Raise(seen.kind, seen.at);
  }
}

void ItemUser::Inject(Container& container) {
  container.Call(*this, &ItemUser::Construct);
}

}  // namespace zabo
