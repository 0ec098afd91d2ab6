/*
 * Switches a card's currency symbol; an index past the end of the list, or an unlinked image,
 * leaves no symbol showing.
 */
#include "store/ProductContentView.h"

#include "app/Localize.h"

namespace zabo {

void ProductContentView::ShowCurrencyTypeImage(CurrencyImageIndex index) {
  for (const Ref<Image>& image : _priceTypeImage)
    if (image) image->Object().SetActive(false);
  const auto i = static_cast<std::size_t>(index);
  if (i < _priceTypeImage.size() && _priceTypeImage[i])
    _priceTypeImage[i]->Object().SetActive(true);
}

}  // namespace zabo
