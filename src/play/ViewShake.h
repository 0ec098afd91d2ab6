#pragma once

#include "platform/engine/Component.h"
#include "platform/system/Random.h"

namespace zabo {

// A short shake of the drawn world, on the camera's object. It moves only the picture (the
// camera's draw offset), never the camera: the pointer's world position, and with it every drop,
// stays where it would be. Real time; its own random generator.
class ViewShake : public Component {
  ZABO_COMPONENT(ViewShake)
 public:
  ViewShake() = default;
  ViewShake(const ViewShake& other) : Component(other) {}

  // A stronger shake takes over a weaker one that is still running.
  void Start(float canvasPixels, float seconds);
  bool Shaking() const { return left_ > 0; }

 protected:
  void OnUpdate() override;

 private:
  float strength_ = 0;
  float seconds_ = 0;
  float left_ = 0;
  Random random_{0x5CA1Eull};
};

}  // namespace zabo
