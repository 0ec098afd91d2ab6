/*
 * Hands the engine's resources a function that builds the store card as a project-scoped template.
 * The function lays out the card's pictures, texts and buy button, storing references to the parts
 * that change from product to product in the card's ProductContentView. The presenter goes on the
 * same object last, when those references are already set.
 */
#include "scenes/ProductCardTemplate.h"

#include "content/UiArt.h"
#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneText.h"
#include "store/ProductContentPresenter.h"
#include "store/ProductContentView.h"
#include "store/StoreView.h"

namespace zabo {
namespace {

using namespace UiFactory;

// The children's offsets are worked out against this size: the name and detail end at 236 + 420 =
// 656, and the price and button start at 960 - 36 - 250 = 674, which leaves a gap of 18.
constexpr Vec2 kCardSize{960, 300};

}  // namespace

void RegisterProductCardTemplate(Engine& engine) {
  // The function keeps a copy of this pointer, so the engine must still exist whenever a card
  // template is built.
  Engine* e = &engine;
  engine.GetResources().Register<SceneObject>(StoreView::kCardTemplate, [e] {
    SceneObject& card = e->CreateTemplate("ProductContent", Engine::TemplateScope::Project);
    card.AddComponent<RectTransform>(RectTransform({0.5f, 0}, {0, 0}, kCardSize, {0.5f, 0}));
    card.AddComponent<Image>(RoundedSprite(kPanel, 40, true), Color::White(), true).BorderScale(1);
    auto& view = card.AddComponent<ProductContentView>();

    Image& frame =
        Picture(*e, card, "Icon Frame", RectTransform({0, 0}, {36, 28}, {170, 170}, {0, 0}),
                CircleSprite(kCard, false));
    Image& icon = Picture(*e, frame.Object(), "Icon",
                          RectTransform({0.5f, 0.5f}, {0, 0}, {120, 120}), UiArt::Icon("Star"));
    icon.PreserveAspect(true);
    view._iconImage = Ref<Image>(&icon);
    Label(*e, card, "Held", RectTransform({0, 1}, {44, -16}, {110, 60}, {0, 1}),
          SceneText(*e, "StoreHeld"), 36, kBrown, TextAlign::MiddleLeft);
    Text& count = Label(*e, card, "Count", RectTransform({0, 1}, {150, -16}, {70, 60}, {0, 1}), "0",
                        42, kBrown, TextAlign::MiddleRight);
    count.Bold(true);
    view._itemCountText = Ref<Text>(&count);

    Text& name = Label(*e, card, "Name", RectTransform({0, 0}, {236, 26}, {420, 70}, {0, 0}), "",
                       48, kBrown, TextAlign::MiddleLeft);
    name.Bold(true);
    view.nameText = Ref<Text>(&name);
    Text& detail = Label(*e, card, "Detail", RectTransform({0, 0}, {236, 100}, {420, 180}, {0, 0}),
                         "", 36, kBrown, TextAlign::UpperLeft);
    view.detailText = Ref<Text>(&detail);

    // The price over the button, with the symbol of its currency.
    SceneObject& price =
        UiFactory::Rect(*e, card, "Price", RectTransform({1, 0}, {-36, 24}, {250, 80}, {1, 0}));
    view.price = Ref<SceneObject>(&price);
    // The order fixes the indices in _priceTypeImage: 0 is the diamond, 1 the coin. Both pictures
    // take the same rectangle, so they overlap if shown together.
    for (const char* symbol : {"Diamond", "Coin"}) {
      Image& image =
          Picture(*e, price, symbol, RectTransform({0, 0.5f}, {0, 0}, {70, 70}, {0, 0.5f}),
                  UiArt::Icon(symbol));
      image.PreserveAspect(true);
      view._priceTypeImage.emplace_back(&image);
    }
    // The inset of 80 keeps the amount clear of the symbol, which is 70 wide, and leaves it 170 of
    // the row's 250.
    Text& amount = Label(*e, price, "Amount", RectTransform::Stretched(80, 0, 0, 0), "0", 52,
                         kBrown, TextAlign::MiddleRight);
    amount.Bold(true);
    view.priceText = Ref<Text>(&amount);

    Button& buy =
        MakeButton(*e, card, "Buy Button", RectTransform({1, 1}, {-36, -22}, {250, 144}, {1, 1}),
                   SceneText(*e, "StoreBuy"), ButtonStyle::Primary);
    view.purchaseButton = Ref<Button>(&buy);
    // MakeButton creates the label itself and returns just the button, so the text is looked up
    // among its children.
    view.buttonText = Ref<Text>(buy.Object().GetComponentInChildren<Text>());
    card.AddComponent<ProductContentPresenter>();
    // Shares the ownership the object already has; a new shared_ptr made from its address would
    // delete it a second time.
    return card.shared_from_this();
  });
}

}  // namespace zabo
