/*
 * Builds two debug dialogs, a shop menu on the caller's canvas and an item panel on a canvas of
 * its own. Each dialog gets a round opener button placed on the canvas beside the dialog's layer,
 * not inside it, so the opener does not depend on the layer being shown. The shop menu is opened
 * through a component that holds both button and menu, the item panel through a click handler. In
 * both cases the dialog comes first, since the opener needs a reference to it.
 */
#include "scenes/DebugPanels.h"

#include <string>

#include "debug/DebugItemButton.h"
#include "debug/DebugItemPresenter.h"
#include "debug/DebugItemView.h"
#include "debug/ShopDebugMenu.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/SafeArea.h"
#include "scenes/SceneText.h"
#include "scenes/UiDialog.h"
#include "store/StorePresenter.h"

namespace zabo {
namespace {

using namespace UiFactory;

constexpr float kPanelWidth = 900;

// A small round button that says what it is for in both languages.
Button& DebugButton(Engine& engine, SceneObject& canvas, const RectTransform& rect) {
  // The button's own caption stays empty; a separate label carries the icon text, so that it can
  // have its own size and weight.
  Button& button = MakeButton(engine, canvas, "Debug Button", rect, "", ButtonStyle::Round);
  Label(engine, button.Object(), "Icon", RectTransform::Stretched(0, 0, 0, 6),
        SceneText(engine, "DebugIcon"), 44, Color::White())
      .Bold(true);
  return button;
}

Text& Caption(Engine& engine, SceneObject& panel, const std::string& term) {
  Text& caption =
      Label(engine, panel, "Caption", RectTransform({0.5f, 0}, {0, 48}, {760, 110}, {0.5f, 0}),
            SceneText(engine, term), 66, kCoral);
  caption.Bold(true);
  return caption;
}

// One row of the menu: what it changes, then the button that adds and the one that takes.
void Row(Engine& engine, SceneObject& panel, float y, const std::string& term, const char* more,
         const char* less, Ref<Button>& add, Ref<Button>& take) {
  // The row is 800 wide: the name takes 0 to 250, the add button 270 to 520 and the take button
  // 550 to 800. The two buttons are written straight into the caller's references, and the term in
  // their object names tells the rows apart.
  SceneObject& row =
      UiFactory::Rect(engine, panel, term + " Row",
                      RectTransform({0.5f, 0}, {0, y}, {kPanelWidth - 100, 150}, {0.5f, 0}));
  Label(engine, row, "Name", RectTransform({0, 0.5f}, {0, 0}, {250, 110}, {0, 0.5f}),
        SceneText(engine, term), 46, kBrown, TextAlign::MiddleLeft)
      .Bold(true);
  add = Ref<Button>(&MakeButton(engine, row, term + " Add",
                                RectTransform({1, 0.5f}, {-280, 0}, {250, 150}, {1, 0.5f}), more,
                                ButtonStyle::Primary));
  take = Ref<Button>(&MakeButton(engine, row, term + " Take",
                                 RectTransform({1, 0.5f}, {0, 0}, {250, 150}, {1, 0.5f}), less,
                                 ButtonStyle::Secondary));
}

}  // namespace

// Fills the menu's button fields row by row, then links it to the given store presenter, which
// must therefore exist beforehand.
void BuildShopDebugMenu(Engine& engine, SceneObject& canvas, StorePresenter& store) {
  SceneObject* panel = nullptr;
  SceneObject& layer = Dialog(engine, canvas, "Shop Debug Menu", {kPanelWidth, 940}, &panel);
  SafeArea::StandOnBanner(*panel);
  Caption(engine, *panel, "DebugMenuTitle");
  auto& menu = layer.AddComponent<ShopDebugMenu>();
  // The button texts come from the menu's own step constant, so they follow when it changes. The
  // strings behind c_str() live just until the Row call ends, so Row must not keep the pointers.
  const std::string step = std::to_string(ShopDebugMenu::kStep);
  Row(engine, *panel, 200, "DebugCoins", ("+" + step).c_str(), ("−" + step).c_str(),
      menu._addMoneyButton, menu._minusMoneyButton);
  Row(engine, *panel, 380, "DebugDiamonds", ("+" + step).c_str(), ("−" + step).c_str(),
      menu._addDiamondButton, menu._minusDiamondButton);
  // Rows start 180 apart and are 150 high, so this last one ends at 710. The close button begins
  // at 940 - 56 - 150 = 734, which leaves no room for another row unless the panel grows.
  Row(engine, *panel, 560, "DebugLevel", "+1", "−1", menu._levelUpButton, menu._levelDownButton);
  Button& close = MakeButton(engine, *panel, "Close Button",
                             RectTransform({0.5f, 1}, {0, -56}, {420, 150}, {0.5f, 1}),
                             SceneText(engine, "Close"), ButtonStyle::Secondary);
  menu._closeButton = Ref<Button>(&close);
  // Despite its name, this field takes the StorePresenter passed in.
  menu.collectionHeaderPresenter = Ref<StorePresenter>(&store);

  Button& open = DebugButton(engine, canvas, RectTransform({0, 0}, {60, 48}, {140, 140}, {0, 0}));
  auto& opener = open.Object().AddComponent<DebugItemButton>();
  opener._debugButton = Ref<Button>(&open);
  opener._debugMenu = Ref<ShopDebugMenu>(&menu);
}

// Returns the canvas, which holds both the dialog and its opener, so the caller can treat them as
// one.
SceneObject& BuildDebugItemPanel(Engine& engine) {
  // Above the item panels, below the overlays of a finished game.
  SceneObject& canvas = UiFactory::Canvas(engine, "Debug Canvas", 7);
  SceneObject* panel = nullptr;
  SceneObject& layer = Dialog(engine, canvas, "Debug Item Panel", {kPanelWidth, 560}, &panel);
  SafeArea::StandOnBanner(*panel);
  Caption(engine, *panel, "DebugMenuTitle");
  Text& content = Label(engine, *panel, "Item Content",
                        RectTransform({0.5f, 0}, {0, 180}, {kPanelWidth - 140, 90}, {0.5f, 0}),
                        SceneText(engine, "DebugItemContent"), 42);
  // Placed 220 left of the centre, with its partner 220 to the right: at 380 wide each, they leave
  // 60 between them and 40 to the panel's edges.
  Button& add = MakeButton(engine, *panel, "Add Item Button",
                           RectTransform({0.5f, 1}, {-220, -56}, {380, 150}, {0.5f, 1}),
                           SceneText(engine, "DebugAddItems"), ButtonStyle::Primary);
  Button& close = MakeButton(engine, *panel, "Close Button",
                             RectTransform({0.5f, 1}, {220, -56}, {380, 150}, {0.5f, 1}),
                             SceneText(engine, "Close"), ButtonStyle::Secondary);
  auto& view = layer.AddComponent<DebugItemView>();
  view._itemContentText = Ref<Text>(&content);
  view._addItemButton = Ref<Button>(&add);
  view._closeButton = Ref<Button>(&close);
  auto& presenter = layer.AddComponent<DebugItemPresenter>();
  presenter._view = Ref<DebugItemView>(&view);

  // Left of the item button, clear of the drop: a press on it never drops a fruit.
  Button& open =
      DebugButton(engine, canvas, RectTransform({1, 0}, {-680, 150}, {140, 140}, {1, 0}));
  // The handler outlives this function, so it captures a copy of the reference and tests it on
  // each press; a press does nothing once the presenter is gone.
  Ref<DebugItemPresenter> panelRef(&presenter);
  open.OnClick().Add([panelRef] {
    if (panelRef) panelRef->Show();
  });
  return canvas;
}

}  // namespace zabo
