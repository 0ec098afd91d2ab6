#include "scenes/MainSceneData.h"

#include <array>
#include <memory>
#include <string>

#include "ads/AdMobInterstitial.h"
#include "app/GameConstants.h"
#include "content/FruitArt.h"
#include "content/UiFactory.h"
#include "items/ItemMaster.h"
#include "items/ItemMasterLoader.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ReadyPictures.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasCover.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BreadController.h"
#include "play/DropGuide.h"
#include "play/EffectSonic.h"
#include "play/FieldBackKey.h"
#include "play/FieldVibration.h"
#include "play/MainManager.h"
#include "play/NextBreadPresenter.h"
#include "play/NextBreadView.h"
#include "play/PlayTags.h"
#include "play/RecordManager.h"
#include "play/RedZoneWarning.h"
#include "play/RetryButton.h"
#include "play/UIManager.h"
#include "result/GameFinishPresenter.h"
#include "scenes/AdUnitSettings.h"
#include "scenes/DebugPanels.h"
#include "scenes/FieldEffectsParts.h"
#include "scenes/GameEndOverlays.h"
#include "scenes/GameSceneInstaller.h"
#include "scenes/ItemOverlays.h"
#include "scenes/PlayFieldArt.h"
#include "scenes/PlayFieldLayout.h"
#include "scenes/SceneText.h"
#include "scenes/SoundSceneParts.h"

namespace zabo {
namespace {

using L = PlayFieldLayout;

// Sorting orders of the world, back to front.
enum Layer {
  kBackground = -100,
  kGlass = -50,
  kGuide = -10,
  kFruit = 0,
  kRing = 5,
  kWood = 10,
  kZone = 20
};

std::vector<Vec2> Box(float halfWidth, float halfHeight) {
  return {{-halfWidth, -halfHeight},
          {halfWidth, -halfHeight},
          {halfWidth, halfHeight},
          {-halfWidth, halfHeight}};
}

// A static wooden part of the box; its picture is its collider.
void Wall(Engine& engine, const std::string& name, const std::string& tag, Vec2 centre, Vec2 size) {
  SceneObject& wall = engine.CreateObject(name);
  wall.Tag(tag);
  wall.LocalPosition({centre.x, centre.y, 0});
  // No body of its own: the collider then gets a static one, which lets the pile fall asleep.
  PolygonColliderDef collider;
  collider.outline = Box(size.x / 2, size.y / 2);
  collider.friction = 0.6f;
  wall.AddComponent<PolygonCollider>(collider);
  wall.AddComponent<SpriteRenderer>(PlayFieldArt::Wood(size.x, size.y), Color::White(), kWood);
}

SceneObject& Zone(Engine& engine, const char* tag, float bottom, float top) {
  SceneObject& zone = engine.CreateObject(tag);
  zone.Tag(tag);
  zone.LocalPosition({0, (bottom + top) / 2, 0});
  PolygonColliderDef collider;
  collider.outline = Box(L::kInnerHalfWidth, (top - bottom) / 2);
  collider.isTrigger = true;
  zone.AddComponent<PolygonCollider>(collider);
  return zone;
}

void BuildBox(Engine& engine) {
  SceneObject& background = engine.CreateObject("Background");
  background.LocalPosition({0, L::kCameraY, 0});
  auto& bg = background.AddComponent<SpriteRenderer>(PlayFieldArt::Background(), Color::White(),
                                                     kBackground);
  // The background picture is a quarter of the canvas at 100 px a unit: stretched over the
  // camera's view, which is the whole canvas of any screen's shape.
  const float viewHeight = 2 * L::kCameraHalfHeight;
  background.LocalScale({viewHeight / bg.Size().y, viewHeight / bg.Size().y, 1});
  background.AddComponent<CanvasCover>(&PlayFieldArt::Background);

  const float inner = L::kInnerHalfWidth, t = L::kWallThickness;
  const float wallHeight = L::kWallTop - L::kFloorTop + t;
  SceneObject& glass = engine.CreateObject("Glass");
  glass.LocalPosition({0, (L::kWallTop + L::kFloorTop) / 2, 0});
  glass.AddComponent<SpriteRenderer>(PlayFieldArt::Glass(2 * inner, L::kWallTop - L::kFloorTop),
                                     Color::White(), kGlass);

  Wall(engine, "Left Wall", PlayTags::kSideStage,
       {-inner - t / 2, L::kFloorTop + wallHeight / 2 - t}, {t, wallHeight});
  Wall(engine, "Right Wall", PlayTags::kSideStage,
       {inner + t / 2, L::kFloorTop + wallHeight / 2 - t}, {t, wallHeight});
  Wall(engine, "Floor", "Floor", {0, L::kFloorTop - t / 2}, {2 * inner + 2 * t, t});

  Zone(engine, PlayTags::kDeadLine, L::kDeadLineBottom, L::kDeadLineTop);
  SceneObject& red = Zone(engine, PlayTags::kRedLine, L::kRedLineBottom, L::kRedLineTop);
  // The warning line sits at the top of the red zone and shows only while a fruit lingers there.
  SceneObject& line = engine.CreateObject("Warning Line", &red);
  line.LocalPosition({0, (L::kRedLineTop - L::kRedLineBottom) / 2, 0});
  SpritePtr lineArt = PlayFieldArt::ZoneLine(2 * inner);
  // Shown first in the middle of a game, when the pile reaches it.
  ReadyPictures::Keep({lineArt});
  auto& lineSprite = line.AddComponent<SpriteRenderer>(lineArt, Color{1, 1, 1, 0}, kZone);
  red.AddComponent<RedZoneWarning>().line = Ref<SpriteRenderer>(&lineSprite);
}

// Templates of the eleven kinds, the largest first so that each can link to the next kind.
std::array<Ref<SceneObject>, 11> BuildFruitTemplates(Engine& engine) {
  std::array<Ref<SceneObject>, 11> templates;
  Ref<SceneObject> next;
  for (int kind = 11; kind >= 1; --kind) {
    SceneObject& fruit = engine.CreateTemplate("Fruit " + std::to_string(kind));
    fruit.Tag(PlayTags::kRepublic);
    PhysicsBodyDef body;
    body.dynamic = false;  // waits where it is put until it is dropped
    body.mass = L::FruitTemplateMass(kind);
    body.angularDamping = 0.6f;
    body.linearDamping = 0.05f;
    fruit.AddComponent<PhysicsBody>(body);
    PolygonColliderDef collider;
    // The picture is drawn at the fruit's size in play, and the collider is its outline.
    for (Vec2 v : FruitArt::Outline(kind)) collider.outline.push_back(v * L::FruitRadius(kind));
    collider.enabled = false;
    collider.friction = 0.45f;
    collider.restitution = 0.05f;
    fruit.AddComponent<PolygonCollider>(collider);
    fruit.AddComponent<SpriteRenderer>(FruitArt::Sprite(kind), Color::White(), kFruit + kind);
    fruit.AddComponent<BreadController>(kind, next);
    if (kind >= 2) {  // kinds a merge makes show the merge ring
      SceneObject& ring = engine.CreateObject("Merge Ring", &fruit);
      // Starts as large as the fruit (the ring picture is one unit across).
      const float ringScale = 2 * FruitArt::Radius(kind) / PlayFieldArt::Ring()->WorldSize().x;
      ring.LocalScale({ringScale, ringScale, 1});
      Color tint = FruitArt::MainColor(kind);
      ring.AddComponent<SpriteRenderer>(PlayFieldArt::Ring(), tint, kRing);
      ring.AddComponent<EffectSonic>();
    }
    templates[kind - 1] = Ref<SceneObject>(&fruit);
    next = templates[kind - 1];
  }
  return templates;
}

struct Hud {
  Text* score = nullptr;
  Text* best = nullptr;
  Image* next = nullptr;
  Button* retry = nullptr;
};

Hud BuildHud(Engine& engine) {
  using namespace UiFactory;
  Hud hud;
  SceneObject& canvas = UiFactory::Canvas(engine, "Play Canvas", 0);
  // The score, large at the top left, with the best score under it.
  SceneObject& board = UiFactory::Rect(engine, canvas, "Score Board",
                                       RectTransform({0, 0}, {60, 80}, {520, 250}, {0, 0}));
  Label(engine, board, "Score Caption", RectTransform({0, 0}, {0, 0}, {520, 60}, {0, 0}),
        SceneText(engine, "ScoreCaption"), 38, kCoral, TextAlign::MiddleLeft)
      .Bold(true);
  hud.score = &Label(engine, board, "Score", RectTransform({0, 0}, {0, 52}, {520, 120}, {0, 0}),
                     "0", 104, kBrown, TextAlign::MiddleLeft);
  hud.score->Bold(true);
  Label(engine, board, "Best Caption", RectTransform({0, 0}, {0, 172}, {190, 66}, {0, 0}),
        SceneText(engine, "BestCaption"), 36, kTeal, TextAlign::MiddleLeft)
      .Bold(true);
  hud.best =
      &Label(engine, board, "Best Score", RectTransform({0, 0}, {194, 172}, {326, 66}, {0, 0}), "0",
             44, kBrown, TextAlign::MiddleLeft);

  // The next fruit in a round frame at the top right.
  SceneObject& frame = UiFactory::Rect(engine, canvas, "Next Frame",
                                       RectTransform({1, 0}, {-60, 120}, {230, 230}, {1, 0}));
  frame.AddComponent<Image>(CircleSprite(kPanel, true), Color::White(), false);
  Label(engine, frame, "Next Caption", RectTransform({0.5f, 0}, {0, -2}, {230, 60}, {0.5f, 1}),
        SceneText(engine, "NextCaption"), 38, kCoral)
      .Bold(true);
  hud.next = &Picture(engine, frame, "Next Image", RectTransform({0.5f, 0.5f}, {0, 0}, {130, 130}),
                      nullptr);
  hud.next->PreserveAspect(true);

  // Restart, small and out of the way of the drop.
  hud.retry =
      &MakeButton(engine, canvas, "Retry Button",
                  RectTransform({1, 0}, {-320, 150}, {140, 140}, {1, 0}), "", ButtonStyle::Round);
  Picture(engine, hud.retry->Object(), "Icon", RectTransform({0.5f, 0.5f}, {0, -2}, {84, 84}),
          PlayFieldArt::RetryIcon());
  return hud;
}

void Build(Engine& engine, const ItemMaster& catalogue) {
  engine.Physics().Gravity({0, L::kGravity});

  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.Tag("MainCamera");
  cameraObject.LocalPosition({0, L::kCameraY, 0});
  cameraObject.AddComponent<Camera>(L::kCameraHalfHeight);

  BuildBox(engine);
  auto templates = BuildFruitTemplates(engine);

  // The keeper of the best scores; later loads find the first one alive and drop theirs.
  engine.CreateObject("Record Manager").AddComponent<RecordManager>();

  Hud hud = BuildHud(engine);

  SceneObject& managerObject = engine.CreateObject(PlayTags::kMainManagerName);
  managerObject.LocalPosition(L::kMainManagerPosition);
  auto& manager = managerObject.AddComponent<MainManager>();
  for (int i = 0; i < 5; ++i) manager.republicControllerTemplates.push_back(templates[i]);
  manager.boxHalfWidth = L::kInnerHalfWidth;
  manager._scoreText = Ref<Text>(hud.score);
  manager._recordScoreText = Ref<Text>(hud.best);

  auto& nextView = managerObject.AddComponent<NextBreadView>();
  nextView._nextBreadImage = Ref<Image>(hud.next);
  auto& nextPresenter = managerObject.AddComponent<NextBreadPresenter>();
  nextPresenter._view = Ref<NextBreadView>(&nextView);
  manager._nextBreadPresenter = Ref<NextBreadPresenter>(&nextPresenter);
  auto& uiManager = managerObject.AddComponent<UIManager>();
  manager._uiManager = Ref<UIManager>(&uiManager);
  auto& finish = managerObject.AddComponent<GameFinishPresenter>();
  manager.gameOverUI = Ref<GameFinishPresenter>(&finish);
  auto& back = managerObject.AddComponent<FieldBackKey>();
  back.field = Ref<MainManager>(&manager);
  back.question = SceneText(engine, "BackToTitleAsk");

  SceneObject& adObject = engine.CreateObject("Interstitial");
  auto& interstitial = adObject.AddComponent<AdMobInterstitial>();
  AdUnitSettings::Interstitial().ApplyTo(interstitial);
  BuildGameEndOverlays(engine, manager, finish, interstitial);
  SceneObject& itemControls = BuildItemOverlays(engine, manager, uiManager, catalogue);
  SceneObject* debugControls = GameConstants::IsDebugMode ? &BuildDebugItemPanel(engine) : nullptr;

  auto& retry = hud.retry->Object().AddComponent<RetryButton>();
  Ref<RetryButton> retryRef(&retry);
  hud.retry->OnClick().Add([retryRef] {
    if (retryRef) retryRef->OnClick();
  });
  PutAwayAtGameEnd(finish, {&hud.retry->Object(), &itemControls, debugControls});

  BuildFieldEffects(engine, manager, hud.next);

  BuildSoundManagers(engine, SoundNames::kPlayTheme);
  ConnectPlaySounds(manager);
  managerObject.AddComponent<FieldVibration>().field = Ref<MainManager>(&manager);

  SceneObject& guide = engine.CreateObject("Drop Guide");
  guide.AddComponent<SpriteRenderer>(PlayFieldArt::Guide(MainManager::kHoldHeight - L::kFloorTop),
                                     Color{1, 1, 1, 0.8f}, kGuide);
  guide.AddComponent<DropGuide>().field = Ref<MainManager>(&manager);
}

}  // namespace

SceneData MainSceneData(std::shared_ptr<ItemMaster> catalogue) {
  // The catalogue is read once, when the scenes are registered; every load of the scene binds
  // the same one.
  if (!catalogue) catalogue = ItemMasterLoader::LoadFile(ItemMasterLoader::DefaultPath());
  return {"MainScene",
          [catalogue](Container& container) {
            GameSceneInstaller().InstallBindings(container);
            catalogue->InstallBindings(container);
          },
          [catalogue](Engine& engine) { Build(engine, *catalogue); }};
}

}  // namespace zabo
