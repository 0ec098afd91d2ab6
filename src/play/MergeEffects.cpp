/*
 * Turns each merge the field reports into particles, a rising score and, for large kinds, a shake
 * of the view. OnStart subscribes to the field's OnMergedAt, which hands ShowMerge the kind, place
 * and points; a merge that yields the top kind goes on to Celebrate. ShowRemoved is a separate
 * entry that no merge calls. Particles, pops and shake are each tested before use, so a scene may
 * leave any of them unlinked. Sizes come from the field's templates, and places stay in world
 * units except for pops, which are set in canvas units.
 */
#include "play/MergeEffects.h"

#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "content/FruitArt.h"
#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"
#include "play/BreadController.h"
#include "play/EffectParticles.h"
#include "play/FieldBox.h"
#include "play/MainManager.h"
#include "play/ScorePops.h"
#include "play/ViewShake.h"

namespace zabo {
namespace {

// Moves each channel the given share of its way to 1 and keeps alpha: 0.4 with 0.55 gives 0.4 +
// 0.6 * 0.55 = 0.73.
Color Lighter(Color c, float toWhite) {
  return {c.r + (1 - c.r) * toWhite, c.g + (1 - c.g) * toWhite, c.b + (1 - c.b) * toWhite, c.a};
}

Vec2 OnCanvas(Vec3 world) {
  const Camera* camera = Camera::Main();
  return camera ? camera->WorldToScreen(world) : Vec2{world.x, world.y};
}

}  // namespace

void MergeEffects::OnStart() {
  if (!field) return;
  Ref<MergeEffects> self(this);
  // The handler tests its own Ref first, so a merge raised once this component is gone shows
  // nothing.
  subscription_ = field->OnMergedAt.Add([self](int kind, Vec3 at, int points) {
    if (self) self->ShowMerge(kind, at, points);
  });
}

void MergeEffects::OnDestroy() {
  // An id of 0 means OnStart found no field and subscribed to nothing.
  if (field && subscription_ != 0) field->OnMergedAt.Remove(subscription_);
  subscription_ = 0;
}

void MergeEffects::ShowMerge(int kind, Vec3 at, int points) {
  // Two fruits of the top kind leave no successor, so the cap keeps the colour and size lookups
  // within the known kinds.
  const int made = std::min(kind + 1, GameConstants::MaxBreadNumber);
  const bool big = kind >= kBigKind;
  if (particles) {
    EffectParticles::Burst burst;
    burst.at = at;
    // From the new fruit's rim, where they show: the fruit covers its middle.
    burst.radius = 0.8f * HalfWidthOf(made);
    const Color from = FruitArt::MainColor(kind), to = FruitArt::MainColor(made);
    burst.colours = {to, from, Lighter(to, 0.55f), Color::White()};
    // Kind 8 sends 18 pieces, kind 9 sends 10 + 9 + 22 = 41.
    burst.count = 10 + kind + (big ? 22 : 0);
    burst.speed = 1.4f + 0.12f * static_cast<float>(kind) + (big ? 1.4f : 0);
    burst.size = 0.11f + 0.012f * static_cast<float>(kind);
    burst.seconds = big ? 0.9f : 0.6f;
    burst.clip = FieldBox::Clip(GetEngine(), true);
    particles->Emit(burst);
  }
  if (pops) {
    ScorePops::Pop pop;
    pop.text = "+" + std::to_string(points);
    pop.at = OnCanvas(at);
    pop.colour = UiFactory::kBrown;
    pop.shadow = {1, 1, 1, 0.9f};
    // Grows by 3 a kind until the cap: 83 at kind 9, 95 at 13, then 96.
    pop.fontSize = std::min(56 + 3 * kind, 96);
    pop.seconds = big ? 1.1f : 0.85f;
    pops->Show(pop);
  }
  if (big && shake) shake->Start(kind >= GameConstants::MaxBreadNumber ? 26.0f : 14.0f, 0.3f);
  // Called last, so that the celebration's stronger shake is started after the plain one.
  if (kind == GameConstants::MaxBreadNumber - 1) Celebrate(at);
}

void MergeEffects::Celebrate(Vec3 at) {
  if (particles) {
    // Confetti in every fruit's colour, thrown up out of the box and let fly anywhere.
    EffectParticles::Burst confetti;
    confetti.at = at;
    confetti.radius = 0.5f;
    for (int kind = 1; kind <= GameConstants::MaxBreadNumber; ++kind)
      confetti.colours.push_back(FruitArt::MainColor(kind));
    confetti.count = 90;
    confetti.speed = 4.5f;
    confetti.upwards = 2.5f;
    confetti.gravity = -5;
    confetti.size = 0.22f;
    confetti.seconds = 1.6f;
    particles->Emit(confetti);
  }
  if (pops && !watermelonCaption.empty()) {
    ScorePops::Pop caption;
    caption.text = watermelonCaption;
    caption.colour = UiFactory::kCoral;
    caption.shadow = {1, 1, 1, 0.95f};
    caption.fontSize = 110;
    caption.seconds = 1.8f;
    caption.rise = 60;
    // Across the mouth of the box, whatever the merge's place: the melon fills the rest.
    const auto box = FieldBox::Interior(GetEngine());
    // The middle of the box's top edge; without a box the caption falls back to the merge's place.
    const Vec3 mouth = box ? Vec3{box->x + box->w / 2, box->y + box->h, 0} : at;
    // The lift of 90 is added after the conversion, so it is in canvas units.
    caption.at = OnCanvas(mouth) + Vec2{0, 90};
    pops->Show(caption);
  }
  if (shake) shake->Start(30, 0.45f);
  // Raised even when particles, pops and shake are all unlinked.
  OnWatermelon.Raise();
}

// Walks from the first template along each piece's nextBreadController, kind - 1 steps: kind 3
// takes two. A broken chain ends in 0, which only shrinks the burst to a point.
float MergeEffects::HalfWidthOf(int kind) const {
  if (!field || field->republicControllerTemplates.empty()) return 0;
  const SceneObject* fruit = field->republicControllerTemplates.front().Get();
  for (int k = 1; k < kind && fruit; ++k) {
    const auto* piece = fruit->GetComponent<BreadController>();
    fruit = piece ? piece->nextBreadController.Get() : nullptr;
  }
  const auto* piece = fruit ? fruit->GetComponent<BreadController>() : nullptr;
  return piece ? piece->HalfWidth() : 0;
}

void MergeEffects::ShowRemoved(int kind, Vec3 at) {
  if (!particles) return;
  EffectParticles::Burst puff;
  puff.at = at;
  puff.radius = 0.5f * HalfWidthOf(kind);
  // A warm grey that shows on the pale glass, with a touch of the fruit that went.
  const Color smoke{0.72f, 0.64f, 0.58f, 0.8f};
  puff.colours = {smoke, Lighter(smoke, 0.5f), Lighter(FruitArt::MainColor(kind), 0.3f)};
  puff.count = 34;
  puff.speed = 1.3f + HalfWidthOf(kind);
  puff.gravity = 0.8f;  // smoke drifts up
  puff.size = 0.3f;
  puff.seconds = 0.8f;
  puff.clip = FieldBox::Clip(GetEngine(), true);
  particles->Emit(puff);
}

}  // namespace zabo
