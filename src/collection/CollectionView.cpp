/*
 * Switches the collection's fruits and its next-price object on and off, skipping unset links.
 */
#include "collection/CollectionView.h"

namespace zabo {

void CollectionView::VisibleFruits(int level, bool visible) {
  const int index = level - 1;
  // Level 0 gives index -1, hence the signed comparison.
  if (index < 0 || index >= static_cast<int>(_fruitsList.size())) return;
  if (SceneObject* fruit = _fruitsList[index].Get()) fruit->SetActive(visible);
}

void CollectionView::HideNextLevelPrice() {
  if (_nextLevelPriceObject) _nextLevelPriceObject->SetActive(false);
}

}  // namespace zabo
