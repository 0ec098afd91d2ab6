#pragma once

#include <vector>

#include "app/Localize.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace zabo {

// The widgets of one store card, set up in the card template.
class ProductContentView : public Component {
  ZABO_COMPONENT(ProductContentView)
 public:
  enum class CurrencyImageIndex { Diamond = 0, Heart = 1 };

  Ref<Localize> _localize;
  Ref<Text> buttonText;
  Ref<Text> nameText;
  Ref<Text> priceText;
  Ref<Text> detailText;
  Ref<Button> purchaseButton;
  Ref<Image> _iconImage;
  Ref<SceneObject> price;
  Ref<Text> changeButtonText;
  // The currency symbols by CurrencyImageIndex: the diamond, then the coin.
  std::vector<Ref<Image>> _priceTypeImage;
  Ref<Text> _itemCountText;

  Text* ButtonText() const { return buttonText.Get(); }
  Text* NameText() const { return nameText.Get(); }
  Text* PriceText() const { return priceText.Get(); }
  Text* DetailText() const { return detailText.Get(); }
  Button* PurchaseButton() const { return purchaseButton.Get(); }
  Image* IconImage() const { return _iconImage.Get(); }
  Text* ItemCountText() const { return _itemCountText.Get(); }

  // A card made from the template links to its own widgets.
  void RemapLinks(const ObjectRemap& remap) override {
    remap.Remap(buttonText);
    remap.Remap(nameText);
    remap.Remap(priceText);
    remap.Remap(detailText);
    remap.Remap(purchaseButton);
    remap.Remap(_iconImage);
    remap.Remap(price);
    remap.Remap(changeButtonText);
    for (Ref<Image>& image : _priceTypeImage) remap.Remap(image);
    remap.Remap(_itemCountText);
  }

  void Initialize(Localize* localize) { _localize = Ref<Localize>(localize); }
  // Hides every currency symbol, then shows the one of `index`.
  void ShowCurrencyTypeImage(CurrencyImageIndex index);
};

}  // namespace zabo
