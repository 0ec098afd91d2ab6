#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"

namespace zabo {

// The collection's header: the coins held and the shop level.
class CollectionHeaderView : public Component {
  ZABO_COMPONENT(CollectionHeaderView)
 public:
  Ref<Text> _levelText;
  Ref<Text> _coinText;

  Text* LevelText() const { return _levelText.Get(); }
  Text* CoinText() const { return _coinText.Get(); }

  // "3/11": the level over the top level.
  void SetLevelText(int level);
  void SetCoinText(int coin);
  void SetLevelMaxText();
};

}  // namespace zabo
