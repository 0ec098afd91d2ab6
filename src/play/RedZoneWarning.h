#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class SpriteRenderer;

// On the red zone: its line stays invisible until a piece lingers in the zone, then flashes.
class RedZoneWarning : public Component {
  ZABO_COMPONENT(RedZoneWarning)
 public:
  static constexpr float kCalmSeconds = 0.5f;  // a piece merely passing by raises no alarm

  Ref<SpriteRenderer> line;  // scene link

  // Called by a piece every physics step it spends in the zone, with its time there.
  void Report(float secondsInZone);
  bool Warning() const { return warning_; }

 protected:
  void OnUpdate() override;

 private:
  double lastReport_ = -1;
  float longest_ = 0;
  bool warning_ = false;
};

}  // namespace zabo
