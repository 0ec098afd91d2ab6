#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class NextBreadView;

// Shows the picture of the next piece.
class NextBreadPresenter : public Component {
  ZABO_COMPONENT(NextBreadPresenter)
 public:
  Ref<NextBreadView> _view;  // scene link

  // Shows the picture at "Next/<imageNo>"; image numbers are kind numbers.
  void SetNextBreadImage(int imageNo);
  int ShownImageNo() const { return shown_; }

 private:
  int shown_ = 0;
};

}  // namespace zabo
