#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of the collection screen. Entry k of the fruit list belongs to shop level k + 1.
class CollectionView : public Component {
  ZABO_COMPONENT(CollectionView)
 public:
  Ref<Button> _levelUpButton;
  Ref<Button> _backButton;
  std::vector<Ref<SceneObject>> _fruitsList;
  Ref<Text> _nextLevelPriceText;
  Ref<SceneObject> _nextLevelPriceObject;

  Button* LevelUpButton() const { return _levelUpButton.Get(); }
  Button* BackButton() const { return _backButton.Get(); }
  Text* NextLevelPriceText() const { return _nextLevelPriceText.Get(); }

  // Shows or hides the fruit of shop level `level`; a level outside the list is left alone.
  void VisibleFruits(int level, bool visible);
  void HideNextLevelPrice();
};

}  // namespace zabo
