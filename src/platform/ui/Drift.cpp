/*
 * Derives a picture's motion offset and scale from the unscaled clock on each update, so no
 * progress is stored between frames.
 */
#include "platform/ui/Drift.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/system/Random.h"
#include "platform/ui/RectTransform.h"

namespace zabo {
namespace {

// Never the engine's generator: a picture's drift must not move the game's draws.
Random& DriftRandom() {
  static Random random(0x5eed);
  return random;
}

}  // namespace

void Drift::OnCreate() {
  phase_ = DriftRandom().Range(0.0f, 2 * std::numbers::pi_v<float>);
  period_ = DriftRandom().Range(2.6f, 3.8f);
}

void Drift::OnUpdate() {
  auto* rt = Object().GetComponent<RectTransform>();
  if (!rt) return;
  const float t = static_cast<float>(GetEngine().GetTime().unscaledTime);
  // Sway uses half the angle, so it completes once per two bobs: with a period of 3, the path
  // repeats every 6 seconds.
  const float a = 2 * std::numbers::pi_v<float> * t / period_ + phase_;
  rt->MotionOffset({kSway * std::sin(a * 0.5f), kBob * std::sin(a)});
  rt->MotionScale(1 + kBreath * std::cos(a));
}

}  // namespace zabo
