#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zabo {

// The short dialog after a level-up: the fruit just revealed, its name and an OK button. The
// pictures and names of the levels are scene data (entry k belongs to shop level k + 1).
class LevelupDialogView : public Component {
  ZABO_COMPONENT(LevelupDialogView)
 public:
  Ref<Button> _okButton;
  Ref<Image> _fruitImage;
  Ref<Text> _fruitNameText;
  std::vector<SpritePtr> _fruitSprites;
  std::vector<std::string> _fruitNames;

  Button* OkButton() const { return _okButton.Get(); }

  // Shows the fruit of shop level `level`; a level without an entry shows none.
  void ShowFruit(int level);
};

}  // namespace zabo
