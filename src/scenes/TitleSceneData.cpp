#include "scenes/TitleSceneData.h"

#include <array>

#include "app/ApplicationVersionView.h"
#include "app/BackLayer.h"
#include "app/MenuDialog.h"
#include "app/TitleBackKey.h"
#include "app/TitleCoinsView.h"
#include "app/TitlePresenter.h"
#include "app/TitleSceneInstaller.h"
#include "app/TitleView.h"
#include "content/FruitArt.h"
#include "content/UiArt.h"
#include "platform/ui/BackdropTap.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasCover.h"
#include "platform/ui/Drift.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/LanguageSceneParts.h"
#include "scenes/PlayFieldArt.h"
#include "scenes/PromoOverlays.h"
#include "scenes/SafeArea.h"
#include "scenes/SceneText.h"
#include "scenes/SoundSceneParts.h"
#include "scenes/UiDialog.h"
#include "scenes/VibrationRow.h"
#include "support/SupportSceneButton.h"

namespace zabo {
namespace {

using namespace UiFactory;

// Fruits around the title, from the cherry to the watermelon, kept clear of the texts and the
// buttons. Each kind is larger than the one before, as in play, though by less (an eighth, not
// the game's quarter), so that the cherry still shows and the watermelon still fits: a
// picture's size is its body's width times the room its kind leaves for a stem or a leaf, and
// the lemon, flatter than it is wide, is given a little more.
struct ParadeSpot {
  // `kind` selects the fruit's badge, `at` is measured from the canvas's top left corner, and
  // `size` is both the side of the square on screen and the size asked of FruitArt.
  int kind;
  Vec2 at;
  int size;
};
constexpr std::array<ParadeSpot, 7> kParade{{{1, {150, 240}, 120},
                                             {3, {600, 215}, 123},
                                             {5, {130, 890}, 155},
                                             {7, {950, 900}, 198},
                                             {2, {330, 920}, 101},
                                             {4, {740, 930}, 146},
                                             {11, {190, 1625}, 276}}};

void FruitParade(Engine& engine, SceneObject& canvas) {
  for (const ParadeSpot& s : kParade) {
    const auto size = static_cast<float>(s.size);
    Image& fruit = Picture(engine, canvas, "Fruit", RectTransform({0, 0}, s.at, {size, size}),
                           FruitArt::Badge(s.kind, s.size));
    fruit.PreserveAspect(true);
    fruit.Object().AddComponent<Drift>();
  }
}

}  // namespace

// Reads the same table as FruitParade, so an added or resized fruit shows up here without a second
// edit. The order and any duplicates are those of the table.
std::vector<FruitArt::BadgeSize> TitleFruitBadges() {
  std::vector<FruitArt::BadgeSize> badges;
  for (const ParadeSpot& s : kParade) badges.push_back({s.kind, s.size});
  return badges;
}

SceneData TitleSceneData() {
  return {
      "Title", [](Container& c) { TitleSceneInstaller().InstallBindings(c); },
      [](Engine& engine) {
        BuildSoundManagers(engine, SoundNames::kMainTheme);
        SceneObject& canvas = UiFactory::Canvas(engine, "Title Canvas", 0);
        Picture(engine, canvas, "Background", RectTransform::Stretched(),
                PlayFieldArt::Background())
            .Object()
            .AddComponent<CanvasCover>(&PlayFieldArt::Background);
        // The title's own picture, laid out for the portrait canvas, stands on the safe area's
        // bottom edge, so that its buttons keep their place over the banner and in a thumb's
        // reach; a taller screen shows more background above it, a wider one beside it.
        SceneObject& column = UiFactory::Rect(
            engine, canvas, "Column",
            RectTransform({0.5f, 1}, {0, 0}, {CanvasSize::Width, CanvasSize::Height}, {0.5f, 1}));
        FruitParade(engine, column);

        // The name of the game, big and warm, with its promise under it.
        Text& name = Label(engine, column, "Title",
                           RectTransform({0.5f, 0}, {0, 320}, {900, 260}, {0.5f, 0}),
                           SceneText(engine, "TitleName"), 190, kCoral);
        name.Bold(true);
        name.ShadowColor({0.55f, 0.25f, 0.1f, 0.25f});
        // Two lines where one would run into the fruits beside it.
        Label(engine, column, "Tagline", RectTransform({0.5f, 0}, {0, 580}, {720, 140}, {0.5f, 0}),
              SceneText(engine, "TitleTagline"), 48, kBrown)
            .LineSpacing(1.1f);

        Button& start = MakeButton(engine, column, "Start Button",
                                   RectTransform({0.5f, 0}, {0, 1040}, {620, 190}, {0.5f, 0}),
                                   SceneText(engine, "TitleStart"), ButtonStyle::Primary);
        Button& shop = MakeButton(engine, column, "Store Button",
                                  RectTransform({0.5f, 0}, {-215, 1290}, {400, 150}, {0.5f, 0}),
                                  SceneText(engine, "TitleStore"), ButtonStyle::Secondary);
        Button& collection =
            MakeButton(engine, column, "Collection Button",
                       RectTransform({0.5f, 0}, {215, 1290}, {400, 150}, {0.5f, 0}),
                       SceneText(engine, "TitleCollection"), ButtonStyle::Secondary);
        // What the coins earned so far will buy there.
        SceneObject& wallet = UiFactory::Rect(
            engine, column, "Coins", RectTransform({0.5f, 0}, {0, 1462}, {360, 84}, {0.5f, 0}));
        wallet.AddComponent<Image>(RoundedSprite(kPanel, 40, false), Color::White(), false)
            .BorderScale(1);
        Picture(engine, wallet, "Icon", RectTransform({1, 0.5f}, {-24, 0}, {64, 64}, {1, 0.5f}),
                UiArt::Icon("Coin"))
            .PreserveAspect(true);
        Text& coins = Label(engine, wallet, "Value", RectTransform::Stretched(24, 0, 100, 0), "0",
                            48, kBrown, TextAlign::MiddleRight);
        coins.Bold(true);
        wallet.AddComponent<TitleCoinsView>()._coinText = Ref<Text>(&coins);

        Button& settings = MakeButton(engine, canvas, "Settings Button",
                                      RectTransform({1, 0}, {-60, 70}, {140, 140}, {1, 0}), "",
                                      ButtonStyle::Round);
        Label(engine, settings.Object(), "Icon", RectTransform::Stretched(0, 0, 0, 6), "♪", 64,
              Color::White())
            .Bold(true);

        // Support, beside the settings: the maker's pages.
        Button& support = MakeButton(engine, canvas, "Support Button",
                                     RectTransform({1, 0}, {-230, 70}, {140, 140}, {1, 0}), "",
                                     ButtonStyle::Round);
        Label(engine, support.Object(), "Icon", RectTransform::Stretched(0, 0, 0, 6), "?", 72,
              Color::White())
            .Bold(true);
        support.Object().AddComponent<SupportSceneButton>().supportSceneButton =
            Ref<Button>(&support);

        // At the top, where the title's panels never rise to.
        Text& version =
            Label(engine, canvas, "Version", RectTransform({0, 0}, {60, 56}, {500, 60}, {0, 0}), "",
                  36, Color::Rgb(0x8A, 0x6A, 0x5A), TextAlign::MiddleLeft);
        version.Object().AddComponent<ApplicationVersionView>()._versionText = Ref<Text>(&version);

        // The panels of the title stand on the banner, over the buttons and under the tagline.
        // The mode menu: hidden until start is pressed, and left by choosing, by its close
        // button, by a tap outside it or by Back.
        SceneObject* panel = nullptr;
        SceneObject& menuLayer = Dialog(engine, canvas, "Mode Menu", {860, 750}, &panel);
        SafeArea::StandOnBanner(*panel);
        Button& closeMenu = MakeButton(engine, *panel, "Close Button",
                                       RectTransform({1, 0}, {-28, 28}, {140, 140}, {1, 0}), "",
                                       ButtonStyle::Round);
        Label(engine, closeMenu.Object(), "Icon", RectTransform::Stretched(0, 0, 0, 6), "×", 72,
              Color::White())
            .Bold(true);
        BackLayer::AnswerWith(menuLayer, closeMenu);
        Label(engine, *panel, "Caption", RectTransform({0.5f, 0}, {0, 48}, {520, 110}, {0.5f, 0}),
              SceneText(engine, "ModeMenuTitle"), 66, kCoral)
            .Bold(true);
        Button& normal = MakeButton(engine, *panel, "Normal Button",
                                    RectTransform({0.5f, 0}, {0, 190}, {600, 170}, {0.5f, 0}),
                                    SceneText(engine, "ModeNormal"), ButtonStyle::Primary);
        Label(engine, *panel, "Normal Note",
              RectTransform({0.5f, 0}, {0, 365}, {760, 60}, {0.5f, 0}),
              SceneText(engine, "ModeNormalNote"), 36);
        Button& item = MakeButton(engine, *panel, "Item Button",
                                  RectTransform({0.5f, 0}, {0, 450}, {600, 170}, {0.5f, 0}),
                                  SceneText(engine, "ModeItem"), ButtonStyle::Secondary);
        Label(engine, *panel, "Item Note", RectTransform({0.5f, 0}, {0, 625}, {760, 60}, {0.5f, 0}),
              SceneText(engine, "ModeItemNote"), 36);
        auto& menu = menuLayer.AddComponent<MenuDialog>();
        menu._normalModeButton = Ref<Button>(&normal);
        menu._itemModeButton = Ref<Button>(&item);
        menu._closeButton = Ref<Button>(&closeMenu);
        menu._backdropTap = Ref<BackdropTap>(&menuLayer.AddComponent<BackdropTap>());

        // Settings: the two volume sliders, the vibration switch, the language, and a button to
        // close the panel.
        SceneObject& settingsLayer = Dialog(engine, canvas, "Settings", {860, 1010}, &panel);
        SafeArea::StandOnBanner(*panel);
        Label(engine, *panel, "Caption", RectTransform({0.5f, 0}, {0, 56}, {760, 110}, {0.5f, 0}),
              SceneText(engine, "SettingsTitle"), 66, kCoral)
            .Bold(true);
        BuildVolumeSliders(engine, *panel,
                           RectTransform({0.5f, 0}, {0, 200}, {740, 260}, {0.5f, 0}));
        BuildVibrationRow(engine, *panel,
                          RectTransform({0.5f, 0}, {0, 475}, {740, 140}, {0.5f, 0}));
        BuildLanguageChoice(engine, *panel,
                            RectTransform({0.5f, 0}, {0, 630}, {740, 150}, {0.5f, 0}));
        Button& close = MakeButton(engine, *panel, "Close Button",
                                   RectTransform({0.5f, 1}, {0, -56}, {420, 150}, {0.5f, 1}),
                                   SceneText(engine, "Close"), ButtonStyle::Secondary);
        Ref<SceneObject> settingsRef(&settingsLayer);
        settings.OnClick().Add([settingsRef] {
          if (settingsRef) settingsRef->SetActive(true);
        });
        close.OnClick().Add([settingsRef] {
          if (settingsRef) settingsRef->SetActive(false);
        });

        SceneObject& screen = engine.CreateObject("Title Screen");
        auto& view = screen.AddComponent<TitleView>();
        view.startButton = Ref<Button>(&start);
        view.shopButton = Ref<Button>(&shop);
        view._collectionButton = Ref<Button>(&collection);
        view._settingsButton = Ref<Button>(&settings);
        view._settingsCloseButton = Ref<Button>(&close);
        auto& presenter = screen.AddComponent<TitlePresenter>();
        presenter._view = Ref<TitleView>(&view);
        presenter._menuDialog = Ref<MenuDialog>(&menu);
        screen.AddComponent<TitleBackKey>();
        BuildPromoOverlays(engine);
      }};
}

}  // namespace zabo
