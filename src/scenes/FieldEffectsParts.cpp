#include "scenes/FieldEffectsParts.h"

#include "content/UiFactory.h"
#include "items/ItemUser.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/ReadyPictures.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/BreadController.h"
#include "play/EffectParticles.h"
#include "play/LandingSquash.h"
#include "play/MainManager.h"
#include "play/MergeEffects.h"
#include "play/PreviewFlash.h"
#include "play/ScorePops.h"
#include "play/ViewShake.h"
#include "scenes/SceneText.h"

namespace zabo {
namespace {

constexpr int kEffectsCanvasOrder = 1;  // over the score board, under the item menu

// A soft white disc, tinted per piece.
SpritePtr Dot() {
  static SpritePtr sprite = [] {
    constexpr int s = 32;
    SpritePtr dot = Sprite::Lazy(
        s, s,
        [] {
          Painter p(s, s);
          p.FillColor([](float x, float y) { return shape::Circle(x, y, s / 2.0f, s / 2.0f, 13); },
                      Color::White(), 2.5f);
          return p.Finish();
        },
        100, {0.5f, 0.5f}, {}, "Effect dot");
    dot->SetTurnFree();
    // Shown first at the first merge, in the middle of a game.
    ReadyPictures::Keep({dot});
    return dot;
  }();
  return sprite;
}

// Only a clip that is there: a sound still to be made is no warning in the log at every melon.

// Every kind's template, reached from the first through the next-kind links.
void AddLandingSquash(MainManager& field) {
  if (field.republicControllerTemplates.empty()) return;
  Ref<SceneObject> kind = field.republicControllerTemplates.front();
  for (int guard = 0; kind && guard < 32; ++guard) {
    if (!kind->GetComponent<LandingSquash>()) kind->AddComponent<LandingSquash>();
    const auto* fruit = kind->GetComponent<BreadController>();
    kind = fruit ? fruit->nextBreadController : Ref<SceneObject>();
  }
}

PreviewFlash* BuildPreviewFlash(Engine& engine, Image* nextImage) {
  if (!nextImage || !nextImage->Object().Parent()) return nullptr;
  SceneObject& frame = *nextImage->Object().Parent();
  // A warm glow larger than the frame, so that it shows against the white panel.
  Image& glow =
      UiFactory::Picture(engine, frame, "Next Flash", RectTransform::Stretched(-50, -50, -50, -50),
                         UiFactory::CircleSprite(Color::White(), false), Color{1, 0.78f, 0.36f, 0});
  auto& flash = glow.Object().AddComponent<PreviewFlash>();
  flash.preview = Ref<RectTransform>(nextImage->Object().GetComponent<RectTransform>());
  return &flash;
}

}  // namespace

void BuildFieldEffects(Engine& engine, MainManager& field, Image* nextImage) {
  SceneObject& holder = engine.CreateObject("Field Effects");
  auto& particles = holder.AddComponent<EffectParticles>();
  particles.dot = Dot();

  SceneObject& canvas = UiFactory::Canvas(engine, "Effects Canvas", kEffectsCanvasOrder);
  auto& pops = canvas.AddComponent<ScorePops>();

  auto& effects = holder.AddComponent<MergeEffects>();
  effects.field = Ref<MainManager>(&field);
  effects.particles = Ref<EffectParticles>(&particles);
  effects.pops = Ref<ScorePops>(&pops);
  if (Camera* camera = engine.FindObjectOfType<Camera>())
    effects.shake = Ref<ViewShake>(&camera->Object().AddComponent<ViewShake>());
  effects.watermelonCaption = SceneText(engine, "WatermelonMade");

  AddLandingSquash(field);

  PreviewFlash* flash = BuildPreviewFlash(engine, nextImage);
  if (ItemUser* items = engine.FindObjectOfType<ItemUser>()) {
    Ref<MergeEffects> shown(&effects);
    items->OnPieceRemoved.Add([shown](int kind, Vec3 at) {
      if (shown) shown->ShowRemoved(kind, at);
    });
    Ref<PreviewFlash> flashed(flash);
    items->OnNextChanged.Add([flashed] {
      if (flashed) flashed->Flash();
    });
  }
}

}  // namespace zabo
