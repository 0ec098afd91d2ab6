#include "play/RedZoneWarning.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace zabo {

void RedZoneWarning::Report(float secondsInZone) {
  const double now = GetEngine().GetTime().time;
  if (now != lastReport_) longest_ = 0;  // a new step: start over
  lastReport_ = now;
  if (secondsInZone > longest_) longest_ = secondsInZone;
}

void RedZoneWarning::OnUpdate() {
  const Time& time = GetEngine().GetTime();
  // Still reported in the last step or so; a frozen field keeps showing what it showed.
  const bool recent = time.deltaTime == 0 || time.time - lastReport_ <= 2.5 * Time::kFixedStep;
  warning_ = recent && longest_ >= kCalmSeconds;
  if (!line) return;
  float alpha = 0;
  if (warning_) {
    const double phase = std::sin(time.unscaledTime * 2 * std::numbers::pi * 3);
    alpha = static_cast<float>(0.55 + 0.45 * phase);
  }
  line->Color({0.93f, 0.27f, 0.23f, alpha});
}

}  // namespace zabo
