#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace zabo {

class EffectParticles;
class MainManager;
class ScorePops;
class ViewShake;

// How a merge answers on screen: a burst in the fruits' colours where the new fruit appears and
// a rising "+N"; from kind 9 up a stronger burst and a short shake; a watermelon is celebrated
// with confetti, a caption and its own sound. It only watches the field: nothing here is a
// physics body or feeds back into the game.
class MergeEffects : public Component {
  ZABO_COMPONENT(MergeEffects)
 public:
  static constexpr int kBigKind = 9;  // merges of this kind and up shake the view

  MergeEffects() = default;
  MergeEffects(const MergeEffects& other) : Component(other) {}

  // Scene links.
  Ref<MainManager> field;
  Ref<EffectParticles> particles;
  Ref<ScorePops> pops;
  Ref<ViewShake> shake;
  std::string watermelonCaption;  // in the player's language

  // Raised when a watermelon is made, for its sound.
  Event<> OnWatermelon;

  // What a merge of two fruits of `kind` shows, made at `at` (world units) for `points`.
  void ShowMerge(int kind, Vec3 at, int points);
  // The puff where a fruit of `kind` was taken off the field.
  void ShowRemoved(int kind, Vec3 at);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Celebrate(Vec3 at);
  // Half the width of a fruit of `kind`, from its template; 0 when there is none.
  float HalfWidthOf(int kind) const;

  int subscription_ = 0;
};

}  // namespace zabo
