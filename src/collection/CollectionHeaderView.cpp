/*
 * Writes the header's numbers as text, skipping a widget that isn't linked. SetLevelText and
 * SetLevelMaxText share one widget, so the later call wins.
 */
#include "collection/CollectionHeaderView.h"

#include <string>

#include "app/GameConstants.h"

namespace zabo {

void CollectionHeaderView::SetLevelText(int level) {
  if (_levelText)
    _levelText->Value(std::to_string(level) + "/" + std::to_string(GameConstants::MaxShopLevel));
}

void CollectionHeaderView::SetCoinText(int coin) {
  if (_coinText) _coinText->Value(std::to_string(coin));
}

void CollectionHeaderView::SetLevelMaxText() {
  if (_levelText) _levelText->Value("LV MAX");
}

}  // namespace zabo
