/*
 * Turns the progress of an animation, clamped to 0 to 1, into an eased fraction. Curves that speed
 * up then slow down are mostly built by mirroring a speeding-up curve about the midpoint. The back
 * and elastic curves leave the 0 to 1 range on their way, so callers must accept that.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zabo {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1, since n is d squared: at t = 2/d the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [](float u, float top) { return n * u * u + top; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
  return arc(t - 2.625f / d, 0.984375f);
}

// The second half is the first turned about (0.5, 0.5): squaring at t = 0.75 gives 1 - 0.25 / 2 =
// 0.875.
float InOut(float t, float (*in)(float)) {
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float back = 1.70158f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
      return std::sin(t * Pi / 2);
    case Ease::InOutSine:
      return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return InOut(t, [](float x) { return x * x; });
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return InOut(t, [](float x) { return x * x * x; });
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart:
      return InOut(t, [](float x) { return x * x * x * x; });
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint:
      return InOut(t, [](float x) { return x * x * x * x * x; });
    case Ease::InExpo:
      // The power alone would start at 2^-10, not 0.
      return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return InOut(t, [](float x) { return x == 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); });
    case Ease::InBack:
      return (back + 1) * t * t * t - back * t * t;
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (back + 1) * u * u * u + back * u * u;
    }
    case Ease::InOutBack:
      return InOut(t, [](float x) {
        // InOut halves the curve, so the factor 1.525 keeps the dip near 0.1, as in InBack.
        return (1.70158f * 1.525f + 1) * x * x * x - 1.70158f * 1.525f * x * x;
      });
    case Ease::OutElastic:
      // The ends are returned exactly; the formula would give about 1.0005 at t = 1.
      return t == 0 || t == 1
                 ? t
                 : std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace zabo
