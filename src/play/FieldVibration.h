#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Container.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Haptics;
class MainManager;
class VibrationSetting;

// A tap of the phone's motor for a drop and a slightly longer one for a merge, longer still
// from kind 9 up, while the player's setting is on. It only watches the field: what it does
// never reaches the game, so a seeded run repeats with it or without. Several merges in one
// frame (a chain, or a few physics steps) would be one buzz to the hand anyway: a frame sends
// at most one pulse, the strongest asked for since the last. The merges that shake the view
// (MergeEffects::kBigKind and up) are the stronger ones.
class FieldVibration : public Component {
  ZABO_COMPONENT(FieldVibration)
 public:
  // Milliseconds: short enough to read as a tap, not a buzz.
  static constexpr int kDropPulse = 12;
  static constexpr int kMergePulse = 22;
  static constexpr int kBigMergePulse = 32;

  FieldVibration() = default;
  FieldVibration(const FieldVibration& other) : Component(other), field(other.field) {}

  // Scene link.
  Ref<MainManager> field;

  void Construct(Haptics* haptics, VibrationSetting* setting) {
    haptics_ = haptics;
    setting_ = setting;
  }
  void Inject(Container& c) override;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Ask(int milliseconds);

  Haptics* haptics_ = nullptr;
  VibrationSetting* setting_ = nullptr;
  int asked_ = 0;  // the strongest pulse asked for since the last frame's
  int dropSubscription_ = 0;
  int mergeSubscription_ = 0;
};

}  // namespace zabo
