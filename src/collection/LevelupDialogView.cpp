/*
 * Looks up picture and name separately, so a level missing from one list blanks only that widget.
 */
#include "collection/LevelupDialogView.h"

namespace zabo {

void LevelupDialogView::ShowFruit(int level) {
  // Level 0 wraps to the largest size_t, beyond any list.
  const auto index = static_cast<std::size_t>(level - 1);
  const bool known = level >= 1 && index < _fruitSprites.size();
  if (_fruitImage) {
    _fruitImage->Sprite(known ? _fruitSprites[index] : nullptr);
    _fruitImage->Enabled(known);
  }
  if (_fruitNameText)
    _fruitNameText->Value(level >= 1 && index < _fruitNames.size() ? _fruitNames[index] : "");
}

}  // namespace zabo
