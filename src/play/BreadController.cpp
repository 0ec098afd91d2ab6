/*
 * Carries one piece through play, from taking its id to a merge or the end of the game.
 * SetRepublicInit gathers the id and the references that the physics callbacks rely on. After
 * that, contacts pair the piece with a touching one of its kind and report the pair to the
 * manager. Once the piece is awake, trigger zones add up its time in the red zone and can end the
 * game.
 */
#include "play/BreadController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "play/MainManager.h"
#include "play/PlayTags.h"
#include "play/RedZoneWarning.h"

namespace zabo {

MainManager* BreadController::FindMainManager() {
  SceneObject* holder = GetEngine().Find(PlayTags::kMainManagerName);
  mainManager = Ref<MainManager>(holder ? holder->GetComponent<MainManager>() : nullptr);
  return mainManager.Get();
}

// Meant to run once per piece: a second call would take another id and multiply the mass again, so
// with massMultiple at 10 a mass of 2 would become 20, then 200. Without a manager a new piece
// keeps id 0, and OnFixedUpdate makes no claims for it.
void BreadController::SetRepublicInit() {
  FindMainManager();
  spriteRenderer_ = Ref<SpriteRenderer>(Object().GetComponent<SpriteRenderer>());
  if (mainManager) idNumber = mainManager->GetMasterIDNumber(*this);
  polygonCollider_ = Ref<PolygonCollider>(Object().GetComponent<PolygonCollider>());
  if (polygonCollider_) polygonCollider_->Enabled(true);
  rigidbody_ = Ref<PhysicsBody>(Object().GetComponent<PhysicsBody>());
  if (rigidbody_) {
    rigidbody_->Dynamic(true);
    rigidbody_->Mass(rigidbody_->Mass() * massMultiple);
  }
}

void BreadController::SetNextRepublic(Vec3 InputPosition) {
  if (!nextBreadController) return;
  SceneObject& copy = GetEngine().Instantiate(*nextBreadController, InputPosition);
  // The copy constructor leaves the id and cached references at their defaults, so the copy cannot
  // be pushed until this has run.
  if (auto* next = copy.GetComponent<BreadController>()) next->SetRepublicInit();
}

void BreadController::AddExplosionForce2D(Vec3 explosionOrigin, float explosionForce,
                                          float explosionRadius) {
  if (!rigidbody_) return;
  const Vec3 d = Object().Position() - explosionOrigin;
  const float dist = d.Length();
  // The push falls off linearly: at distance 0.5 with radius 2 and force 8, w is 0.75 and the
  // impulse 6. From the radius outwards it is 0.
  const float w = 1 - dist / explosionRadius;
  const Vec3 direction = dist > 0.00001f ? d * (1 / dist) : Vec3{};
  const float force = w <= 0 ? 0 : w * explosionForce;
  rigidbody_->AddImpulse({direction.x * force, direction.y * force});
}

float BreadController::HalfWidth() const {
  const auto* collider = Object().GetComponent<PolygonCollider>();
  if (!collider) return 0;
  float reach = 0;
  for (Vec2 v : collider->Outline()) reach = std::max(reach, std::abs(v.x));
  return reach * std::abs(Object().LossyScale().x);
}

void BreadController::OnFixedUpdate() {
  if (!rigidbody_ || idNumber <= 0) return;
  for (PolygonCollider* other : rigidbody_->TouchingColliders()) ClaimPartner(other->Object());
}

void BreadController::OnCollisionEnter(const Collision& collision) {
  SceneObject& other = *collision.object;
  // Until this is set the trigger callbacks ignore the piece, so a fall through a zone costs it no
  // time.
  if (!isAwake && other.Tag() != PlayTags::kSideStage) isAwake = true;
  ClaimPartner(other);
}

void BreadController::ClaimPartner(SceneObject& other) {
  if (other.Tag() != PlayTags::kRepublic) return;
  BreadController* partner = other.GetComponent<BreadController>();
  if (!partner || partner->republicNumber != republicNumber) return;
  // A partner must be free or already hold this piece's id. If 4 touches a free 7, 4 records 7; 7
  // may then record 4, because 4 names it. A third piece, 9, is refused while 7 holds 4.
  if (partner->hitRepublicIDNumber == -1 || partner->hitRepublicIDNumber == idNumber) {
    hitRepublicIDNumber = partner->idNumber;
    if (mainManager) mainManager->SetHitBreadIDNumber(idNumber, partner->idNumber);
  }
}

void BreadController::OnTriggerStay(PolygonCollider& zone) {
  if (!isAwake) return;
  if (!mainManager && !FindMainManager()) return;
  const GameState state = mainManager->GetGameState();
  if (state == GameState::GAMEOVER || state == GameState::STOP) return;
  const std::string& tag = zone.Object().Tag();
  if (tag == PlayTags::kDeadLine) {
    if (state == GameState::MOVE) mainManager->SetGameState(GameState::GAMEOVER);
  } else if (tag == PlayTags::kRedLine) {
    timeElapsed += GetEngine().GetTime().fixedDeltaTime;
    alartFlashCount += 1;
    ShowRedZoneWarning();
    if (auto* warning = zone.Object().GetComponent<RedZoneWarning>()) warning->Report(timeElapsed);
    if (timeElapsed >= timeOut) mainManager->SetGameState(GameState::GAMEOVER);
  }
}

void BreadController::OnTriggerExit(PolygonCollider& zone) {
  if (!isAwake || zone.Object().Tag() != PlayTags::kRedLine || !mainManager) return;
  const GameState state = mainManager->GetGameState();
  if (state != GameState::MOVE && state != GameState::DROP) return;
  timeElapsed = 0;
  alartFlashCount = 0;
  Tint(Color::White());
}

// A piece that lingers in the red zone blinks red, faster as its time runs out; the first
// half second stays calm so that a fruit merely passing by does not alarm the player.
void BreadController::ShowRedZoneWarning() {
  if (timeElapsed < RedZoneWarning::kCalmSeconds) return;
  const int period = timeElapsed > timeOut - 1 ? 6 : 12;  // physics steps per blink
  // At period 12 the piece is red for six steps and white for six: count 20 gives 20 / 6 = 3, odd,
  // so white. At period 6 the same count gives 6, so red.
  const bool lit = (alartFlashCount / (period / 2)) % 2 == 0;
  Tint(lit ? Color{1, 0.45f, 0.4f, 1} : Color::White());
}

void BreadController::Tint(Color color) {
  if (spriteRenderer_) spriteRenderer_->Color(color);
}

}  // namespace zabo
