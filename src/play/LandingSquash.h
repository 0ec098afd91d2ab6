#pragma once

#include "platform/Math.h"
#include "platform/engine/Component.h"

namespace zabo {

// On a fruit: when it first lands hard, its picture squashes for a moment and springs back. The
// picture alone: the object's scale, and the collider with it, are never touched, and the body
// is only read.
class LandingSquash : public Component {
  ZABO_COMPONENT(LandingSquash)
 public:
  static constexpr float kSeconds = 0.22f;
  static constexpr float kMaxSquash = 0.2f;

  LandingSquash() = default;
  // A copy has not landed yet.
  LandingSquash(const LandingSquash& other) : Component(other) {}

  // Squash in proportion to `speed` (world units a second), from `hardSpeed` up.
  void Land(float speed);
  float Squash() const { return amount_; }

  float hardSpeed = 1.2f;

 protected:
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnUpdate() override;

 private:
  bool landed_ = false;
  float lastSpeed_ = 0;
  float amount_ = 0;
  float age_ = 0;
};

}  // namespace zabo
