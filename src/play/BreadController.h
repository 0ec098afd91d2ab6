#pragma once

#include <array>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class MainManager;
class PhysicsBody;
class PolygonCollider;
class SceneObject;
class SpriteRenderer;

// A piece (fruit) of the play field: it enters play through SetRepublicInit, wakes on its first
// contact with anything but a side wall, claims a touching piece of its own kind for the merge
// pass, watches the warning zones and takes explosion pushes.
class BreadController : public Component {
  ZABO_COMPONENT(BreadController)
 public:
  BreadController() = default;
  BreadController(int kind, Ref<SceneObject> nextKindTemplate)
      : republicNumber(kind), nextBreadController(std::move(nextKindTemplate)) {}
  // Only the kind and the next kind's template come from the template.
  BreadController(const BreadController& other)
      : Component(other),
        republicNumber(other.republicNumber),
        nextBreadController(other.nextBreadController) {}

  int idNumber = 0;
  int republicNumber = 1;
  Ref<SceneObject> nextBreadController;
  Ref<MainManager> mainManager;
  float massMultiple = 10;
  int hitRepublicIDNumber = -1;
  bool isAwake = false;
  float timeElapsed = 0;
  float timeOut = 3;
  int alartFlashCount = 0;
  static constexpr std::array<int, 16> score = {1,  3,  6,  10, 15, 21,  28,  36,
                                                45, 55, 66, 78, 91, 105, 120, 136};

  void SetRepublicInit();
  void SetNextRepublic(Vec3 InputPosition);
  void AddExplosionForce2D(Vec3 explosionOrigin, float explosionForce, float explosionRadius);
  int GetScore() const { return score.at(republicNumber - 1); }
  int GetIDNmber() const { return idNumber; }
  int GetRepublicNmber() const { return republicNumber; }
  int GetHitRepublicIDNumber() const { return hitRepublicIDNumber; }
  // Half the piece's width as it lies unrotated: its outline's reach from its centre, at its
  // scale.
  float HalfWidth() const;

 protected:
  // Claims run when a contact begins and again on every step while it lasts: a claim refused
  // at the first touch (the partner was busy with a third piece) is made once the way is clear.
  void OnFixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerStay(PolygonCollider& zone) override;
  void OnTriggerExit(PolygonCollider& zone) override;

 private:
  MainManager* FindMainManager();
  void ClaimPartner(SceneObject& other);
  void ShowRedZoneWarning();
  void Tint(Color color);

  Ref<SpriteRenderer> spriteRenderer_;
  Ref<PolygonCollider> polygonCollider_;
  Ref<PhysicsBody> rigidbody_;
};

}  // namespace zabo
