/*
 * Describes the store as a scene named "Shop": two balances, a reward button, a scrolling list, a
 * way back and a bonus panel. StoreSceneData loads the catalogues and returns two callbacks, one
 * for the bindings and one that runs Build. Build creates the widgets and links the views and
 * presenters to them through Ref, so a widget has to exist before the line that refers to it. The
 * list starts empty; no card is made here.
 */
#include "scenes/StoreSceneData.h"

#include <memory>

#include "ads/AdMobRewardVideo.h"
#include "app/GameConstants.h"
#include "app/Localize.h"
#include "app/TitleBackButton.h"
#include "collection/RefusalNote.h"
#include "content/UiArt.h"
#include "items/ItemMaster.h"
#include "items/ItemMasterLoader.h"
#include "platform/render/Painter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCover.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/AdUnitSettings.h"
#include "scenes/DebugPanels.h"
#include "scenes/PlayFieldArt.h"
#include "scenes/RefusalBubble.h"
#include "scenes/SceneText.h"
#include "scenes/ShopSceneInstaller.h"
#include "scenes/SoundSceneParts.h"
#include "scenes/UiDialog.h"
#include "store/AdditionalPointPresenter.h"
#include "store/AdditionalPointView.h"
#include "store/ShopData.h"
#include "store/ShopDataLoader.h"
#include "store/StorePresenter.h"
#include "store/StoreView.h"

namespace zabo {
namespace {

using namespace UiFactory;

// Canvas pixels from the top, giving a list 970 high. The reward button ends at 356 + 150 = 506,
// 34 above it, and the back button starts at 1546, so moving either edge means checking its
// neighbour.
constexpr float kListTop = 540;
constexpr float kListBottom = 1510;
constexpr Color kFade = Color::Rgb(0xFF, 0xEC, 0xDC);

SpritePtr PaintFade(bool opaqueAtTop) {
  constexpr int kHeight = 64;
  Painter p(4, kHeight);
  p.Fill([](float, float) { return -1.0f; },
         [opaqueAtTop](float, float y) {
           // t runs from 0 at the top to 1 at the bottom. With opaqueAtTop, y = 16 gives t = 0.25,
           // SmoothStep(0.75) = 0.84 and an alpha of about 0.80; the solid end stops at 0.95.
           const float t = y / kHeight;
           return WithAlpha(kFade, 0.95f * SmoothStep(0, 1, opaqueAtTop ? 1 - t : t));
         });
  return Sprite::Create(p.Finish(), 100, {0.5f, 0.5f}, {}, "Fade");
}

// The list's frame: it clips the cards, takes drags between them, and fades at an edge while
// there is more beyond it.
ScrollRect& BuildList(Engine& engine, SceneObject& screen, Ref<SceneObject>& content) {
  SceneObject& viewport = UiFactory::Rect(
      engine, screen, "List",
      RectTransform({0.5f, 0}, {0, kListTop}, {1000, kListBottom - kListTop}, {0.5f, 0}));
  // Fully transparent, but a raycast target: without it a drag that starts in a gap between cards
  // would have nothing to land on.
  viewport.AddComponent<Image>(nullptr, Color{1, 1, 1, 0}, true);
  viewport.AddComponent<RectMask>();
  auto& scroll = viewport.AddComponent<ScrollRect>();
  SceneObject& list = UiFactory::Rect(engine, viewport, "Content", RectTransform());
  // The caller's reference and the scroll's name the same object, so what is put into the view's
  // Content is what scrolls.
  content = Ref<SceneObject>(&list);
  scroll.content = content;
  // A band that is solid at the list's edge and clear further in.
  auto fade = [&](const char* name, float edgeY) {
    // Used as anchor and as pivot, so the band lies inside the viewport at either end: edgeY 0
    // covers the top 90 pixels, edgeY 1 the bottom 90.
    const Vec2 anchor{0.5f, edgeY};
    SceneObject& edge =
        UiFactory::Rect(engine, viewport, name, RectTransform(anchor, {0, 0}, {1000, 90}, anchor));
    edge.AddComponent<Image>(StoreListFade(edgeY == 0), Color::White(), false);
    // Hidden until there is something beyond this edge to hint at.
    edge.SetActive(false);
    return Ref<SceneObject>(&edge);
  };
  scroll.topFade = fade("Top Fade", 0);
  scroll.bottomFade = fade("Bottom Fade", 1);
  SceneObject& bar = UiFactory::Rect(engine, viewport, "Scroll Bar",
                                     RectTransform({1, 0}, {-4, 0}, {12, 100}, {1, 0}));
  // ScreenPictures::OtherScreens asks for this sprite with the same colour and radius; change both
  // together, or the bar's picture is no longer among those kept from the boot.
  bar.AddComponent<Image>(RoundedSprite(Color{0.55f, 0.38f, 0.28f, 0.45f}, 6, false),
                          Color::White(), false);
  scroll.scrollBar = Ref<SceneObject>(&bar);
  return scroll;
}

// The view and the presenter both sit on the dialog's layer, not on its panel. The video is the
// caller's, so the panel and the store screen work with one reward ad.
AdditionalPointPresenter& BuildBonusPanel(Engine& engine, SceneObject& canvas,
                                          AdMobRewardVideo& video) {
  SceneObject* panel = nullptr;
  SceneObject& layer = Dialog(engine, canvas, "Bonus Panel", {860, 880}, &panel);
  Text& caption =
      Label(engine, *panel, "Caption", RectTransform({0.5f, 0}, {0, 56}, {740, 110}, {0.5f, 0}),
            SceneText(engine, "AdditionalPointDialogCaptionText"), 66, kCoral);
  caption.Bold(true);
  Picture(engine, *panel, "Diamond", RectTransform({0.5f, 0}, {0, 190}, {150, 150}, {0.5f, 0}),
          UiArt::Icon("Diamond"))
      .PreserveAspect(true);
  Label(engine, *panel, "Note", RectTransform({0.5f, 0}, {0, 360}, {740, 90}, {0.5f, 0}),
        SceneText(engine, "StoreBonusNote"), 40);
  // Both buttons are placed from the panel's bottom edge: this one spans 230 to 380 above it and
  // the close button 56 to 206, which leaves 24 between them.
  Button& movie = MakeButton(
      engine, *panel, "Movie Button", RectTransform({0.5f, 1}, {0, -230}, {560, 150}, {0.5f, 1}),
      SceneText(engine, "AdditionalPointDialogMovieButton"), ButtonStyle::Primary);
  Button& close = MakeButton(engine, *panel, "Close Button",
                             RectTransform({0.5f, 1}, {0, -56}, {420, 150}, {0.5f, 1}),
                             SceneText(engine, "Close"), ButtonStyle::Secondary);
  auto& view = layer.AddComponent<AdditionalPointView>();
  view.captionText = Ref<Text>(&caption);
  view.movieButton = Ref<Button>(&movie);
  view.closeButton = Ref<Button>(&close);
  auto& presenter = layer.AddComponent<AdditionalPointPresenter>();
  presenter._adMobRewardVideo = Ref<AdMobRewardVideo>(&video);
  return presenter;
}

void Build(Engine& engine) {
  BuildSoundManagers(engine, SoundNames::kMainTheme);
  SceneObject& canvas = UiFactory::Canvas(engine, "Store Canvas", 0);
  Picture(engine, canvas, "Background", RectTransform::Stretched(), PlayFieldArt::Background())
      .Object()
      .AddComponent<CanvasCover>(&PlayFieldArt::Background);
  SceneObject& screen = UiFactory::Rect(engine, canvas, "Store Screen", RectTransform::Stretched());
  Label(engine, screen, "Title", RectTransform({0.5f, 0}, {0, 60}, {900, 120}, {0.5f, 0}),
        SceneText(engine, "StoreTitle"), 84, kCoral)
      .Bold(true);

  SceneObject& header = UiFactory::Rect(engine, screen, "Header",
                                        RectTransform({0.5f, 0}, {0, 196}, {984, 130}, {0.5f, 0}));
  header.AddComponent<Image>(RoundedSprite(kPanel, 40, true), Color::White(), false).BorderScale(1);
  // Added before the widgets it refers to, because BuildList writes straight into its Content.
  auto& view = screen.AddComponent<StoreView>();
  // Mind the names: _coinNum is the amount beside the diamond icon, and _moneyNum the one beside
  // the coin.
  view._coinNum = Ref<Text>(
      &Amount(engine, header, RectTransform({0, 0.5f}, {40, 0}, {400, 100}, {0, 0.5f}), "Diamond"));
  view._moneyNum = Ref<Text>(
      &Amount(engine, header, RectTransform({1, 0.5f}, {-40, 0}, {440, 100}, {1, 0.5f}), "Coin"));

  Button& reward = MakeButton(engine, screen, "Reward Button",
                              RectTransform({0.5f, 0}, {0, 356}, {640, 150}, {0.5f, 0}),
                              SceneText(engine, "StoreReward"), ButtonStyle::Secondary);
  view._rewardButton = Ref<Button>(&reward);
  BuildList(engine, screen, view.Content);

  Button& back = MakeButton(engine, screen, "Back Button",
                            RectTransform({0.5f, 0}, {0, kListBottom + 36}, {420, 150}, {0.5f, 0}),
                            SceneText(engine, "Back"), ButtonStyle::Secondary);
  view.backButton = Ref<Button>(&back);
  // The note gets a canvas of its own, so it is not a child of the screen.
  view._refusalNote = Ref<RefusalNote>(&BuildRefusalNote(engine));
  // The store's own back only hides the store; this takes the player to the title with it.
  back.Object().AddComponent<TitleBackButton>()._backButton = Ref<Button>(&back);

  SceneObject& host = engine.CreateObject("Store");
  view._localize = Ref<Localize>(&host.AddComponent<Localize>());
  // The ad unit settings are applied before either presenter is given the video.
  auto& video = host.AddComponent<AdMobRewardVideo>();
  AdUnitSettings::RewardVideo().ApplyTo(video);
  // Built ahead of the StorePresenter, which holds a reference to it.
  AdditionalPointPresenter& bonus = BuildBonusPanel(engine, canvas, video);

  auto& presenter = screen.AddComponent<StorePresenter>();
  presenter.storeView = Ref<StoreView>(&view);
  presenter._adMobRewardVideo = Ref<AdMobRewardVideo>(&video);
  presenter._additionalPointPresenter = Ref<AdditionalPointPresenter>(&bonus);
  if (GameConstants::IsDebugMode) BuildShopDebugMenu(engine, canvas, presenter);
}

}  // namespace

// A caller may pass its own catalogue; null loads the default file. The item catalogue always
// comes from its default path.
SceneData StoreSceneData(std::shared_ptr<ShopData> catalogue) {
  // Read once, when the scenes are registered; every visit of the store binds the same one.
  if (!catalogue) catalogue = ShopDataLoader::LoadFile(ShopDataLoader::DefaultPath());
  // The cards of items priced in coins take the items' icons from the item catalogue.
  std::shared_ptr<ItemMaster> items = ItemMasterLoader::LoadFile(ItemMasterLoader::DefaultPath());
  // The callbacks hold shared pointers, so both catalogues live as long as the scene's
  // registration, while the services of ShopSceneInstaller are bound anew in each container.
  return {"Shop",
          [catalogue, items](Container& container) {
            ShopSceneInstaller().InstallBindings(container);
            catalogue->InstallBindings(container);
            items->InstallBindings(container);
          },
          [](Engine& engine) { Build(engine); }};
}

// Both bands are painted on the first call and kept for the run. Later calls return the same
// pointers, so the sprites that ScreenPictures keeps from the boot are the very ones the list
// shows.
SpritePtr StoreListFade(bool opaqueAtTop) {
  static const SpritePtr top = PaintFade(true), bottom = PaintFade(false);
  return opaqueAtTop ? top : bottom;
}

}  // namespace zabo
