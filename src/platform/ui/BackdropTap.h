#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace zabo {

// Hears a tap on its object's own backdrop: a press and a release that both land on a graphic of
// the object itself (not on a panel or a button over it, nor on anything above its layer). A
// menu closes by it. A press from before the object was shown does not count, so the tap that
// opens a menu never closes it again.
class BackdropTap : public Component {
  ZABO_COMPONENT(BackdropTap)
 public:
  Event<>& OnTap() { return onTap_; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  bool OnBackdrop(Vec2 point) const;

  Event<> onTap_;
  double shownAt_ = 0;
  bool pressed_ = false;
};

}  // namespace zabo
