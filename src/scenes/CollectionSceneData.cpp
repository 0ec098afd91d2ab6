/*
 * Lays out the collection screen in code and wires its parts together when the scene's builder
 * lambda runs. Small helpers create the widgets and hand back views whose references are already
 * set; the builder then attaches presenters to a separate host object and points them at those
 * views. Control therefore goes bottom up: widgets, views, then the presenters that need both.
 * Positions are fixed numbers measured from the top of the canvas, so the header, grid, price row
 * and buttons depend on one another's heights.
 */
#include "scenes/CollectionSceneData.h"

#include <string>

#include "app/BackLayer.h"
#include "app/GameConstants.h"
#include "collection/CollectionHeaderPresenter.h"
#include "collection/CollectionHeaderView.h"
#include "collection/CollectionPresenter.h"
#include "collection/CollectionView.h"
#include "collection/LevelupDialogPresenter.h"
#include "collection/LevelupDialogView.h"
#include "collection/RefusalNote.h"
#include "content/FruitArt.h"
#include "content/UiArt.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasCover.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PlayFieldArt.h"
#include "scenes/RefusalBubble.h"
#include "scenes/SceneText.h"
#include "scenes/ShopSceneInstaller.h"
#include "scenes/SoundSceneParts.h"
#include "scenes/UiDialog.h"

namespace zabo {
namespace {

using namespace UiFactory;

// Four cells of 234 with three gaps of 16 make 984, the width of the header, so both share the
// same left and right edges. A change to the columns, cell width or gap shifts that alignment, and
// the row count assumed for the price row below must be checked too.
constexpr int kColumns = 4;
constexpr Vec2 kCellSize{234, 262};
constexpr float kCellGap = 16;
// The header ends at 196 + 130 = 326, which leaves 34 units free above the first row.
constexpr float kGridTop = 360;
constexpr Color kLockedColor = Color::Rgb(0xD9, 0xCF, 0xC6);
// How far the visible card of a shadowed rounded picture lies inside its rectangle, less the
// small margin of one without a shadow.
constexpr float kShadowedCardInset = 16;
// A fruit's name stays on its card, a little in from the card's edges.
constexpr float kNameWidth = kCellSize.x - 2 * kShadowedCardInset - 8;
// Names start at size 38 and may shrink no further than this to fit the 194 units of kNameWidth
// (234 - 32 - 8).
constexpr int kMinNameSize = 28;
constexpr Color kLockColor = Color::Rgb(0xA8, 0x96, 0x88);

// Builds the text key from the number, so kind 3 looks up "FruitName3". The cells and the level-up
// dialog both ask here, which keeps a fruit's name the same in the two places.
std::string FruitName(Engine& engine, int kind) {
  return SceneText(engine, "FruitName" + std::to_string(kind));
}

// Builds the bar with the level on the left and the coins on the right. The level caption spans 44
// to 274, its number 290 to 490 and the coin amount 524 to 944 of the 984 units, so a wider field
// on one side soon runs into the next.
CollectionHeaderView& BuildHeader(Engine& engine, SceneObject& canvas) {
  SceneObject& header = UiFactory::Rect(engine, canvas, "Header",
                                        RectTransform({0.5f, 0}, {0, 196}, {984, 130}, {0.5f, 0}));
  header.AddComponent<Image>(RoundedSprite(kPanel, 40, true), Color::White(), false).BorderScale(1);
  auto& view = header.AddComponent<CollectionHeaderView>();
  Label(engine, header, "Level Caption", RectTransform({0, 0.5f}, {44, 0}, {230, 90}, {0, 0.5f}),
        SceneText(engine, "CollectionLevel"), 40, kBrown, TextAlign::MiddleLeft);
  // Created empty, as the number is not known while the scene is built; the view receives the
  // reference to fill it.
  Text& level =
      Label(engine, header, "Level", RectTransform({0, 0.5f}, {290, 0}, {200, 90}, {0, 0.5f}), "",
            56, kCoral, TextAlign::MiddleLeft);
  level.Bold(true);
  view._levelText = Ref<Text>(&level);
  view._coinText = Ref<Text>(
      &Amount(engine, header, RectTransform({1, 0.5f}, {-40, 0}, {420, 100}, {1, 0.5f}), "Coin"));
  return view;
}

// One cell of the grid: the fruit of its level over a locked silhouette. The revealed picture is
// the entry the presenter shows and hides; the silhouette stays behind it.
SceneObject& BuildCell(Engine& engine, SceneObject& canvas, int kind) {
  // Kinds count from 1 but grid places from 0. Kind 6 has index 5, so column 1 and row 1, which
  // gives x = -492 + 250 = -242 and y = 360 + 278 = 638.
  const int index = kind - 1, column = index % kColumns, row = index / kColumns;
  const float width = kColumns * kCellSize.x + (kColumns - 1) * kCellGap;
  // Measured from the canvas centre to the cell's left edge, because the cell is anchored at the
  // middle and has its pivot in the top left corner.
  const float x = -width / 2 + column * (kCellSize.x + kCellGap);
  const float y = kGridTop + row * (kCellSize.y + kCellGap);
  SceneObject& cell = UiFactory::Rect(engine, canvas, "Cell " + std::to_string(kind),
                                      RectTransform({0.5f, 0}, {x, y}, kCellSize, {0, 0}));
  cell.AddComponent<Image>(RoundedSprite(kCard, 32, true), Color::White(), false).BorderScale(1);

  // Shared by the silhouette and the revealed fruit, so that the picture does not jump when a
  // level is unlocked.
  const RectTransform pictureRect({0.5f, 0}, {0, 18}, {170, 170}, {0.5f, 0});
  SceneObject& locked = UiFactory::Rect(engine, cell, "Locked", RectTransform::Stretched());
  Picture(engine, locked, "Silhouette", pictureRect, FruitArt::Silhouette(kind), kLockedColor)
      .PreserveAspect(true);
  Picture(engine, locked, "Lock", RectTransform({0.5f, 0}, {0, 84}, {64, 64}, {0.5f, 0}),
          UiArt::Icon("Lock"), kPanel)
      .PreserveAspect(true);
  Label(engine, locked, "Name", RectTransform({0.5f, 1}, {0, -10}, {kNameWidth, 64}, {0.5f, 1}),
        "?", 40, kLockColor)
      .Bold(true);

  // Opaque over the silhouette, so a revealed fruit shows only itself: a card without a shadow,
  // just as large as the visible card of the cell (whose picture keeps room for its shadow).
  SceneObject& revealed = UiFactory::Rect(engine, cell, "Revealed", RectTransform::Stretched());
  // With 16 taken off every side, the covering card is 202 by 230 inside the 234 by 262 cell.
  const float inset = kShadowedCardInset;
  Picture(engine, revealed, "Card", RectTransform::Stretched(inset, inset, inset, inset),
          RoundedSprite(kCard, 32, false))
      .BorderScale(1);
  Picture(engine, revealed, "Fruit", pictureRect, FruitArt::Preview(kind)).PreserveAspect(true);
  // Inside the card: a long name ("Wassermelone") is set smaller rather than run past its edges.
  Label(engine, revealed, "Name", RectTransform({0.5f, 1}, {0, -10}, {kNameWidth, 64}, {0.5f, 1}),
        FruitName(engine, kind), 38, kBrown)
      .MinFontSize(kMinNameSize);
  // A cell starts locked: until this object is activated, the silhouette, lock and question mark
  // show. It is returned instead of the cell, so switching it off again uncovers the locked state
  // and leaves the cell's own card in place.
  revealed.SetActive(false);
  return revealed;
}

// Builds the dialog that presents a newly reached fruit. The view goes on the whole layer, while
// the visible parts hang on the inner panel. Picture and name stay blank here; the view gets the
// lists to fill them from.
LevelupDialogView& BuildLevelupDialog(Engine& engine, SceneObject& canvas) {
  // Dialog fills this pointer in, so it may be dereferenced only after that call.
  SceneObject* panel = nullptr;
  SceneObject& layer = Dialog(engine, canvas, "Levelup Dialog", {860, 920}, &panel);
  Label(engine, *panel, "Title", RectTransform({0.5f, 0}, {0, 56}, {740, 110}, {0.5f, 0}),
        SceneText(engine, "LevelupTitle"), 72, kCoral)
      .Bold(true);
  Label(engine, *panel, "Message", RectTransform({0.5f, 0}, {0, 170}, {740, 80}, {0.5f, 0}),
        SceneText(engine, "LevelupMessage"), 42, kBrown);
  Image& frame = Picture(engine, *panel, "Fruit Frame",
                         RectTransform({0.5f, 0}, {0, 266}, {300, 300}, {0.5f, 0}),
                         CircleSprite(kCard, false));
  Image& fruit = Picture(engine, frame.Object(), "Fruit",
                         RectTransform({0.5f, 0.5f}, {0, 0}, {230, 230}), nullptr);
  fruit.PreserveAspect(true);
  Text& name = Label(engine, *panel, "Fruit Name",
                     RectTransform({0.5f, 0}, {0, 580}, {740, 80}, {0.5f, 0}), "", 52, kBrown);
  name.Bold(true);
  Button& ok = MakeButton(engine, *panel, "OK Button",
                          RectTransform({0.5f, 1}, {0, -56}, {420, 150}, {0.5f, 1}),
                          SceneText(engine, "OK"), ButtonStyle::Primary);
  auto& view = layer.AddComponent<LevelupDialogView>();
  view._okButton = Ref<Button>(&ok);
  BackLayer::AnswerWith(layer, ok);
  view._fruitImage = Ref<Image>(&fruit);
  view._fruitNameText = Ref<Text>(&name);
  // Both lists grow in the same step, so one index gives a matching picture and name, with kind 1
  // at index 0. They cover every kind the art has, whatever the highest shop level is.
  for (int kind = 1; kind <= FruitArt::kKinds; ++kind) {
    view._fruitSprites.push_back(FruitArt::Preview(kind));
    view._fruitNames.push_back(FruitName(engine, kind));
  }
  return view;
}

}  // namespace

// Building is deferred: the call itself only returns the name and two functions, one for the
// container's bindings and one for the objects. Neither captures anything, so the result can be
// kept and run later.
SceneData CollectionSceneData() {
  return {
      "Collection", [](Container& c) { ShopSceneInstaller().InstallBindings(c); },
      [](Engine& engine) {
        BuildSoundManagers(engine, SoundNames::kMainTheme);
        SceneObject& canvas = UiFactory::Canvas(engine, "Collection Canvas", 0);
        Picture(engine, canvas, "Background", RectTransform::Stretched(),
                PlayFieldArt::Background())
            .Object()
            .AddComponent<CanvasCover>(&PlayFieldArt::Background);
        // The screen's panel: everything but the backdrop, hidden as the screen closes.
        SceneObject& screen = UiFactory::Rect(engine, canvas, "Screen", RectTransform::Stretched());
        Label(engine, screen, "Title", RectTransform({0.5f, 0}, {0, 60}, {900, 120}, {0.5f, 0}),
              SceneText(engine, "CollectionTitle"), 84, kCoral)
            .Bold(true);
        CollectionHeaderView& headerView = BuildHeader(engine, screen);

        auto& view = screen.AddComponent<CollectionView>();
        // The lower of the two limits decides, so no cell lacks a picture and none stands for a
        // level the shop cannot reach. The list is in level order, with kind 1 at index 0.
        for (int kind = 1; kind <= GameConstants::MaxShopLevel && kind <= FruitArt::kKinds; ++kind)
          view._fruitsList.emplace_back(&BuildCell(engine, screen, kind));

        // The next level's price, then the button that pays it.
        const float gridBottom = kGridTop + 3 * kCellSize.y + 2 * kCellGap;
        // The grid is taken as three rows, room for twelve cells, and ends at 360 + 786 + 32 =
        // 1178. The price row thus spans 1208 to 1308, the level-up button 1328 to 1498 and the
        // back button 1528 to 1678. A fourth row of cells would need the factors in gridBottom
        // raised.
        SceneObject& price =
            UiFactory::Rect(engine, screen, "Next Level Price",
                            RectTransform({0.5f, 0}, {0, gridBottom + 30}, {760, 100}, {0.5f, 0}));
        price.AddComponent<Image>(RoundedSprite(kPanel, 40, false), Color::White(), false)
            .BorderScale(1);
        Label(engine, price, "Caption", RectTransform::Stretched(40, 0, 420, 0),
              SceneText(engine, "CollectionNextPrice"), 40, kBrown, TextAlign::MiddleLeft);
        view._nextLevelPriceText = Ref<Text>(&Amount(
            engine, price, RectTransform({1, 0.5f}, {-40, 0}, {360, 90}, {1, 0.5f}), "Coin"));
        // Kept beside the text so that the view can reach the whole row, caption and coin
        // included, and not just the number.
        view._nextLevelPriceObject = Ref<SceneObject>(&price);
        Button& levelUp =
            MakeButton(engine, screen, "Level Up Button",
                       RectTransform({0.5f, 0}, {0, gridBottom + 150}, {620, 170}, {0.5f, 0}),
                       SceneText(engine, "CollectionLevelUp"), ButtonStyle::Primary);
        view._levelUpButton = Ref<Button>(&levelUp);
        Button& back =
            MakeButton(engine, screen, "Back Button",
                       RectTransform({0.5f, 0}, {0, gridBottom + 350}, {420, 150}, {0.5f, 0}),
                       SceneText(engine, "Back"), ButtonStyle::Secondary);
        view._backButton = Ref<Button>(&back);
        BackLayer::AnswerWith(screen, back, BackLayer::Kind::Screen);

        // A child of the canvas and not of the screen, so hiding the screen does not take the
        // dialog with it.
        LevelupDialogView& dialogView = BuildLevelupDialog(engine, canvas);

        // The presenters live outside the canvas, so their object stays active when the screen is
        // hidden. The header and dialog presenters are added first because the main presenter
        // takes references to them.
        SceneObject& host = engine.CreateObject("Collection");
        auto& header = host.AddComponent<CollectionHeaderPresenter>();
        header._view = Ref<CollectionHeaderView>(&headerView);
        auto& dialog = host.AddComponent<LevelupDialogPresenter>();
        dialog._view = Ref<LevelupDialogView>(&dialogView);
        auto& presenter = host.AddComponent<CollectionPresenter>();
        presenter._view = Ref<CollectionView>(&view);
        presenter._levelupDialogPresenter = Ref<LevelupDialogPresenter>(&dialog);
        presenter.collectionHeaderPresenter = Ref<CollectionHeaderPresenter>(&header);
        presenter._refusalNote = Ref<RefusalNote>(&BuildRefusalNote(engine));
      }};
}

}  // namespace zabo
