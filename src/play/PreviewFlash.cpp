/*
 * Runs a short fade and pop on a countdown that Flash restarts and OnUpdate drains.
 */
#include "play/PreviewFlash.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace zabo {

void PreviewFlash::Flash() {
  left_ = kSeconds;
}

void PreviewFlash::OnUpdate() {
  auto* image = Object().GetComponent<Image>();
  if (left_ <= 0) return;
  left_ = std::max(0.0f, left_ - GetEngine().GetTime().unscaledDeltaTime);
  const float t = 1 - left_ / kSeconds;  // 0 at the flash, 1 when it is over
  if (image) image->Alpha(0.7f * (1 - t) * (1 - t));
  // Halfway through, the scale is 1 + 0.3 * 0.25 = 1.075; the last update sets exactly 1.
  if (preview) preview->VisualScale(left_ > 0 ? 1 + 0.3f * (1 - t) * (1 - t) : 1);
}

}  // namespace zabo
