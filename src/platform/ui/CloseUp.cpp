/*
 * Measures the full height once on creation and derives every later height from it, so repeated
 * hiding does not shrink the panel further.
 */
#include "platform/ui/CloseUp.h"

#include "platform/ui/RectTransform.h"

namespace zabo {

void CloseUp::OnCreate() {
  if (auto* rt = Object().GetComponent<RectTransform>()) fullHeight_ = rt->SizeDelta().y;
}

void CloseUp::Fit() {
  auto* rt = Object().GetComponent<RectTransform>();
  if (!rt || !part_) return;
  const float height = part_->ActiveSelf() ? fullHeight_ : fullHeight_ - space_;
  if (rt->SizeDelta().y != height) rt->SizeDelta({rt->SizeDelta().x, height});
}

}  // namespace zabo
