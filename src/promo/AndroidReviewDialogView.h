#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace zabo {

// The review dialog's three answers, linked in the scene.
class AndroidReviewDialogView : public Component {
  ZABO_COMPONENT(AndroidReviewDialogView)
 public:
  Ref<Button> _requestButton;    // a request or an opinion, through the support form
  Ref<Button> _reviewButton;     // a review in the store
  Ref<Button> _notReviewButton;  // no, thanks

  Button* RequestButton() const { return _requestButton.Get(); }
  Button* ReviewButton() const { return _reviewButton.Get(); }
  Button* NotReviewButton() const { return _notReviewButton.Get(); }

  void RemapLinks(const ObjectRemap& remap) override {
    remap.Remap(_requestButton);
    remap.Remap(_reviewButton);
    remap.Remap(_notReviewButton);
  }
};

}  // namespace zabo
