/*
 * Builds the item controls of the play scene and joins them into a chain: the round button leads
 * to the menu, the menu to the detail dialog, and both panels work with one ItemUser that acts on
 * the field. The visible parts share a canvas, while the components that drive them sit on a
 * separate object. Views only collect the buttons, texts and pictures; presenters get the views
 * and each other through links set at the end. The catalogue is needed just while building, for
 * the slot icons.
 */
#include "scenes/ItemOverlays.h"

#include <string>

#include "app/BackLayer.h"
#include "content/UiArt.h"
#include "items/ItemButton.h"
#include "items/ItemDetailDialogPresenter.h"
#include "items/ItemDetailDialogView.h"
#include "items/ItemMaster.h"
#include "items/ItemMenuPresenter.h"
#include "items/ItemMenuView.h"
#include "items/ItemUser.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/MainManager.h"
#include "play/UIManager.h"
#include "scenes/SceneText.h"
#include "scenes/UiDialog.h"

namespace zabo {
namespace {

using namespace UiFactory;

constexpr float kPanelWidth = 860;
// Two columns take 2 * 330 + 40 = 700 of the panel's 860, which leaves 80 at each side.
constexpr Vec2 kSlotSize{330, 300};
constexpr float kSlotGap = 40;
constexpr float kGridTop = 196;
constexpr Color kMarkColor{0.35f, 0.22f, 0.15f, 0.82f};

// Gives null for an id the catalogue does not know; MakeSlot accepts that and builds the slot
// without a picture.
SpritePtr ItemIcon(Engine& engine, const ItemMaster& catalogue, int itemId) {
  const auto record = catalogue.GetItem(itemId);
  if (!record) return nullptr;  // the catalogue's loader has said so
  return engine.GetResources().Load<Sprite>("Textures/Items/" + record->fileName);
}

// Takes the finished text and not a term, so that the detail dialog can start with an empty title.
Text& PanelTitle(Engine& engine, SceneObject& panel, const std::string& text, float width) {
  auto& title = Label(engine, panel, "Title",
                      RectTransform({0.5f, 0}, {0, 56}, {width, 110}, {0.5f, 0}), text, 72, kCoral);
  title.Bold(true);
  return title;
}

// Carries the parts of one slot from MakeSlot to BuildMenu, which turns them into the view's
// links. The pointers own nothing.
struct Slot {
  Button* button = nullptr;
  Text* count = nullptr;
  Image* mark = nullptr;
};

// One slot of the menu: a light card that is the button, with the icon and the count, and the
// mark over the icon, hidden until the item cannot be used. The mark is the card's sibling, not
// its child, so that the shading of a card that cannot be pressed leaves the mark readable.
Slot MakeSlot(Engine& engine, SceneObject& panel, int index, SpritePtr icon) {
  // Slots fill row by row. Index 3 gives column 1 and row 1, so x = (330 + 40) / 2 = 185 and y =
  // 196 + 340 = 536; index 2 lies beside it at x = -185.
  const int column = index % 2, row = index / 2;
  const float x = (column == 0 ? -1 : 1) * (kSlotSize.x + kSlotGap) / 2;
  const float y = kGridTop + row * (kSlotSize.y + kSlotGap);
  SceneObject& cell = UiFactory::Rect(engine, panel, "Slot " + std::to_string(index + 1),
                                      RectTransform({0.5f, 0}, {x, y}, kSlotSize, {0.5f, 0}));
  SceneObject& card = UiFactory::Rect(engine, cell, "Card", RectTransform::Stretched());
  card.AddComponent<Image>(RoundedSprite(kCard, 36, true), Color::White(), true).BorderScale(1);
  Slot slot;
  slot.button = &card.AddComponent<Button>();

  Image& picture =
      Picture(engine, card, "Icon", RectTransform({0.5f, 0}, {0, 30}, {170, 170}, {0.5f, 0}), icon);
  picture.PreserveAspect(true);
  // An Image without a sprite can still paint a plain area, as the message dialog's backdrop does,
  // so a slot with no icon has its picture turned off. The card and the count remain.
  picture.Enabled(icon != nullptr);
  slot.count = &Label(engine, card, "Count",
                      RectTransform({0.5f, 1}, {0, -34}, {kSlotSize.x - 60, 64}, {0.5f, 1}), "x0",
                      52, kBrown);
  slot.count->Bold(true);

  // Covers 84 to 160 from the cell's top, across the middle of the icon, which spans 30 to 200,
  // and stays above the count.
  slot.mark = &Picture(engine, cell, "Usage Mark",
                       RectTransform({0.5f, 0}, {0, 84}, {kSlotSize.x - 50, 76}, {0.5f, 0}),
                       RoundedSprite(kMarkColor, 30, false));
  slot.mark->BorderScale(1);
  auto& markText =
      Label(engine, slot.mark->Object(), "Label", RectTransform::Stretched(12, 4, 12, 6),
            SceneText(engine, "ItemNotNow"), 38, Color::White());
  markText.Bold(true);
  // Switches off the whole object and not just the image, so that the label inside goes with it.
  slot.mark->Object().SetActive(false);
  return slot;
}

ItemMenuView& BuildMenu(Engine& engine, SceneObject& canvas, const ItemMaster& catalogue) {
  SceneObject* panel = nullptr;
  // Room for exactly two rows: 196 + 600 + 40 = 836, then a gap of 56, the button's 150 and the
  // margin of 56, 1098 in all. More than four slots would run into the Close button unless this
  // grows with them.
  const float height = kGridTop + 2 * kSlotSize.y + kSlotGap + 56 + 150 + 56;
  SceneObject& layer = Dialog(engine, canvas, "Item Menu", {kPanelWidth, height}, &panel);
  PanelTitle(engine, *panel, SceneText(engine, "ItemMenuTitle"), kPanelWidth - 120);
  auto& view = layer.AddComponent<ItemMenuView>();
  // Slot i stands for item id i + 1. The three lists grow together, so one index means the same
  // slot in each of them.
  for (int i = 0; i < ItemMenuPresenter::kSlotCount; ++i) {
    const Slot slot = MakeSlot(engine, *panel, i, ItemIcon(engine, catalogue, i + 1));
    view._buttons.emplace_back(slot.button);
    view._itemCountTexts.emplace_back(slot.count);
    view._itemUsageImages.emplace_back(slot.mark);
  }
  Button& close = MakeButton(engine, *panel, "Close Button",
                             RectTransform({0.5f, 1}, {0, -56}, {420, 150}, {0.5f, 1}),
                             SceneText(engine, "Close"), ButtonStyle::Secondary);
  view._closeButton = Ref<Button>(&close);
  BackLayer::AnswerWith(layer, close);
  return view;
}

ItemDetailDialogView& BuildDetailDialog(Engine& engine, SceneObject& canvas) {
  SceneObject* panel = nullptr;
  SceneObject& layer = Dialog(engine, canvas, "Item Detail Dialog", {kPanelWidth, 1080}, &panel);
  auto& view = layer.AddComponent<ItemDetailDialogView>();
  // The texts and the picture are the shown item's, set when the dialog opens.
  view._captionText = Ref<Text>(&PanelTitle(engine, *panel, "", kPanelWidth - 120));
  // From here down the panel is stacked by hand: the frame covers 186 to 486, the description 506
  // to 716, the hint 730 to 840, and the buttons begin at 1080 - 206 = 874. A taller part has to
  // push all those below it.
  Image& frame = Picture(engine, *panel, "Icon Frame",
                         RectTransform({0.5f, 0}, {0, 186}, {300, 300}, {0.5f, 0}),
                         CircleSprite(kCard, false));
  // A square of 200 has a diagonal of about 283, so even its corners stay inside the round frame
  // of 300.
  Image& icon = Picture(engine, frame.Object(), "Icon",
                        RectTransform({0.5f, 0.5f}, {0, 0}, {200, 200}), nullptr);
  icon.PreserveAspect(true);
  view._itemImage = Ref<Image>(&icon);
  auto& detail = Label(engine, *panel, "Detail",
                       RectTransform({0.5f, 0}, {0, 506}, {kPanelWidth - 140, 210}, {0.5f, 0}), "",
                       46, kBrown);
  detail.LineSpacing(1.15f);
  view._detailText = Ref<Text>(&detail);
  // Why the item cannot be used now, where the eye goes from the description to the buttons.
  auto& hint = Label(engine, *panel, "Hint",
                     RectTransform({0.5f, 0}, {0, 730}, {kPanelWidth - 140, 110}, {0.5f, 0}), "",
                     42, kCoral);
  hint.Bold(true);
  // Starts hidden, as the hint has no text until there is a reason to give.
  hint.Object().SetActive(false);
  view._hintText = Ref<Text>(&hint);

  // The centres lie 195 from the middle, so the buttons cover -370 to -20 and 20 to 370 with 40
  // between them.
  const float buttonWidth = 350, half = (buttonWidth + 40) / 2;
  Button& close = MakeButton(engine, *panel, "Close Button",
                             RectTransform({0.5f, 1}, {-half, -56}, {buttonWidth, 150}, {0.5f, 1}),
                             SceneText(engine, "Close"), ButtonStyle::Secondary);
  Button& ok = MakeButton(engine, *panel, "OK Button",
                          RectTransform({0.5f, 1}, {half, -56}, {buttonWidth, 150}, {0.5f, 1}),
                          SceneText(engine, "ItemUse"), ButtonStyle::Primary);
  view._closeButton = Ref<Button>(&close);
  view._okButton = Ref<Button>(&ok);
  // The back key answers with Close, so leaving the dialog that way does not press the button that
  // uses the item.
  BackLayer::AnswerWith(layer, close);
  return view;
}

// Round and coral, beside the teal restart button, so that the two are not mistaken.
Button& BuildItemButton(Engine& engine, SceneObject& canvas) {
  // Measured from the right edge it covers 500 to 640, and the restart button 320 to 460 at the
  // same height. Both places are fixed numbers, so moving one means checking the other.
  SceneObject& object = UiFactory::Rect(engine, canvas, "Item Button",
                                        RectTransform({1, 0}, {-500, 150}, {140, 140}, {1, 0}));
  object.AddComponent<Image>(CircleSprite(kCoral, true), Color::White(), true);
  auto& button = object.AddComponent<Button>();
  Picture(engine, object, "Icon", RectTransform({0.5f, 0.5f}, {0, -2}, {84, 84}),
          UiArt::Icon("Item"));
  return button;
}

}  // namespace

SceneObject& BuildItemOverlays(Engine& engine, MainManager& field, UIManager& uiManager,
                               const ItemMaster& catalogue) {
  // Above the play field's display, below the overlays of a finished game.
  SceneObject& canvas = UiFactory::Canvas(engine, "Item Canvas", 5);
  Button& itemButton = BuildItemButton(engine, canvas);
  ItemMenuView& menuView = BuildMenu(engine, canvas, catalogue);
  ItemDetailDialogView& dialogView = BuildDetailDialog(engine, canvas);

  // The presenters sit on an object of their own that stays active while the panels come and go.
  SceneObject& host = engine.CreateObject("Items");
  // Built from the end of the chain to its start, so that each component can be linked to those
  // made before it.
  auto& user = host.AddComponent<ItemUser>();
  user._mainManager = Ref<MainManager>(&field);
  auto& dialog = host.AddComponent<ItemDetailDialogPresenter>();
  dialog._itemDetailDialogView = Ref<ItemDetailDialogView>(&dialogView);
  dialog._itemUser = Ref<ItemUser>(&user);
  auto& menu = host.AddComponent<ItemMenuPresenter>();
  menu._view = Ref<ItemMenuView>(&menuView);
  menu._itemDialogPresenter = Ref<ItemDetailDialogPresenter>(&dialog);
  menu._itemUser = Ref<ItemUser>(&user);
  auto& button = host.AddComponent<ItemButton>();
  button._itemButton = Ref<Button>(&itemButton);
  button._itemMenuPresenter = Ref<ItemMenuPresenter>(&menu);

  // The field's UI manager gets the presenters and not the views.
  uiManager._itemMenuPresenter = Ref<ItemMenuPresenter>(&menu);
  uiManager._itemDetailDialogPresenter = Ref<ItemDetailDialogPresenter>(&dialog);
  // The scene hands this canvas to PutAwayAtGameEnd, which switches it off as a whole. Anything
  // added to it disappears at the end of a game, while the components on `host` are on another
  // object and stay active.
  return canvas;
}

}  // namespace zabo
