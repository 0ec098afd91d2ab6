#include "play/LandingSquash.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/SpriteRenderer.h"
#include "play/PlayTags.h"

namespace zabo {

void LandingSquash::OnFixedUpdate() {
  // The speed before the step: when the contact is reported the bounce has already slowed it.
  if (const auto* body = Object().GetComponent<PhysicsBody>(); body && body->Dynamic())
    lastSpeed_ = body->Velocity().Length();
}

void LandingSquash::OnCollisionEnter(const Collision& collision) {
  if (landed_ || !collision.object || collision.object->Tag() == PlayTags::kSideStage) return;
  landed_ = true;
  Land(lastSpeed_);
}

void LandingSquash::Land(float speed) {
  if (speed < hardSpeed) return;
  amount_ = std::min(kMaxSquash, 0.05f + 0.03f * (speed - hardSpeed));
  age_ = 0;
}

void LandingSquash::OnUpdate() {
  if (amount_ <= 0) return;
  auto* sprite = Object().GetComponent<SpriteRenderer>();
  age_ += GetEngine().GetTime().unscaledDeltaTime;
  if (age_ >= kSeconds || !sprite) {
    amount_ = 0;
    if (sprite) sprite->PictureScale({1, 1});
    return;
  }
  // Flat at once, then a damped spring back through a small stretch.
  const float t = age_ / kSeconds;
  const float s = amount_ * (1 - t) * std::cos(t * 1.5f * std::numbers::pi_v<float>);
  sprite->PictureScale({1 + s, 1 - s});
}

}  // namespace zabo
