#include "platform/ui/PopMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/tween/Ease.h"

namespace zabo {

// Turning round halfway (hidden while it opens, shown again while it closes) goes on from the
// alpha it stands at, so the panel never jumps.
void PopMotion::OnEnable() {
  const double now = GetEngine().GetTime().unscaledTime;
  const float alpha = Moving(now) ? PoseAt(now).alpha : 0;
  open_ = true;
  // The opening's alpha is 1 - (1 - t)^2.
  changedAt_ = now - (1 - std::sqrt(1 - alpha)) * kSeconds;
}

void PopMotion::OnDisable() {
  // Destroyed with its scene or its dialog: nothing is left to draw it.
  if (IsDestroyed() || Object().IsDestroyed()) return;
  const double now = GetEngine().GetTime().unscaledTime;
  const float alpha = Moving(now) ? PoseAt(now).alpha : 1;
  open_ = false;
  // The closing's alpha is 1 - t^2.
  changedAt_ = now - std::sqrt(1 - alpha) * kSeconds;
}

PopMotion::Pose PopMotion::PoseAt(double now) const {
  const float t = std::clamp(static_cast<float>((now - changedAt_) / kSeconds), 0.0f, 1.0f);
  if (open_) {
    const float grow = Evaluate(Ease::OutBack, t);
    return {Evaluate(Ease::OutQuad, t), kStartScale + (1 - kStartScale) * grow};
  }
  const float shrink = Evaluate(Ease::InQuad, t);
  return {1 - shrink, 1 - (1 - kStartScale) * shrink};
}

bool PopMotion::Moving(double now) const {
  return now - changedAt_ < kSeconds;
}

bool PopMotion::Closing(double now) const {
  return !open_ && Moving(now);
}

bool PopMotion::AnyMoving(const Engine& engine) {
  const double now = engine.GetTime().unscaledTime;
  bool moving = false;
  // Hidden objects too: a closing panel is hidden already.
  engine.ForEachObject([&](SceneObject& object) {
    if (const PopMotion* pop = object.GetComponent<PopMotion>();
        pop && !pop->IsDestroyed() && pop->Moving(now))
      moving = true;
  });
  return moving;
}

}  // namespace zabo
