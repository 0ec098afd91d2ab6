/*
 * Start records a shake; OnUpdate counts it down and gives the camera a new random offset each
 * time, then a zero offset at the end.
 */
#include "play/ViewShake.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Camera.h"

namespace zabo {

void ViewShake::Start(float canvasPixels, float seconds) {
  if (seconds <= 0 || canvasPixels <= 0) return;
  const float now = seconds_ > 0 ? strength_ * left_ / seconds_ : 0;
  if (left_ > 0 && now > canvasPixels) return;
  strength_ = canvasPixels;
  seconds_ = seconds;
  left_ = seconds;
}

void ViewShake::OnUpdate() {
  auto* camera = Object().GetComponent<Camera>();
  if (!camera || left_ <= 0) return;
  left_ = std::max(0.0f, left_ - GetEngine().GetTime().unscaledDeltaTime);
  if (left_ <= 0) {
    camera->DrawOffset({});
    return;
  }
  const float fall = left_ / seconds_;
  // Squared, so at half time only a quarter of the strength is left.
  const float reach = strength_ * fall * fall;
  camera->DrawOffset({random_.Range(-reach, reach), random_.Range(-reach, reach)});
}

}  // namespace zabo
