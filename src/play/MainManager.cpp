#include "play/MainManager.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "app/GameConstants.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "play/BreadController.h"
#include "play/NextBreadPresenter.h"
#include "play/PlayView.h"
#include "play/RecordManager.h"
#include "play/UIManager.h"
#include "result/GameFinishPresenter.h"

namespace zabo {

// ---------------------------------------------------------------------------------------------
// The game loop
// ---------------------------------------------------------------------------------------------

void MainManager::OnStart() {
  Tweens::Init();
  GetEngine().TimeScale(1);  // a previous game over left it at 0

  ShowScore();
  const int best = RecordManager::Instance() ? RecordManager::Instance()->LoadBestScore() : 0;
  if (_recordScoreText) _recordScoreText->Value(std::to_string(best));

  nextRepublic = GetRandomNext();
  CreateNextRepublic(nextRepublic);
  nowBreadController = nextBreadController;
  nowBreadAutoLimit = HeldPieceLimit();

  nextRepublic = GetRandomNext();
  CreateNextRepublic(nextRepublic);
  watermelonCount = 0;
}

void MainManager::OnUpdate() {
  mouseWorldPos = PlayView::PointerInWorld(GetEngine());
  // std::clamp needs its lower bound not to exceed the upper; HeldPieceLimit keeps the limit at 0
  // or more.
  nowRepublicPosition = std::clamp(mouseWorldPos.x, -nowBreadAutoLimit, nowBreadAutoLimit);
  if (gameState == GameState::MOVE || gameState == GameState::DROP)
    playSeconds += GetEngine().GetTime().deltaTime;
  switch (gameState) {
    case GameState::MOVE:
      MoveState();
      break;
    case GameState::DROP:
      DropState();
      break;
    case GameState::GAMEOVER:
      GameOverState();
      break;
    case GameState::STOP:
      break;
  }
}

void MainManager::MoveState() {
  if (!nowBreadController) return;
  nowBreadController->Object().Position({nowRepublicPosition, kHoldHeight, 0});
  // A release anywhere across the screen drops, at the glass's wall when it is beyond: on a
  // canvas wider than the glass the thumb need not find it.
  if (GetEngine().GetInput().ReleasedThisFrame() && CanDrop()) {
    nowBreadController->SetRepublicInit();
    ++dropCount;
    largestKind = std::max(largestKind, nowBreadController->GetRepublicNmber());
    gameState = GameState::DROP;
    // Pictures are all made before this line in a run's log: none waits for one during play.
    if (dropCount == 1) Log::Debug("First drop of the game");
    OnDropped.Raise();
  }
}

void MainManager::DropState() {
  dropTimeElapsed += GetEngine().GetTime().deltaTime;
  if (dropTimeElapsed < dropTimeOut) return;
  dropTimeElapsed = 0;
  // The promotion must come before CreateNextRepublic, which overwrites nextBreadController.
  // Otherwise the waiting piece would be lost and never held.
  nowBreadController = nextBreadController;
  nowBreadAutoLimit = HeldPieceLimit();
  nextRepublic = GetRandomNext();
  CreateNextRepublic(nextRepublic);
  gameState = GameState::MOVE;
}

void MainManager::GameOverState() {
  GetEngine().TimeScale(0);
  if (gameOverUI) gameOverUI->Open();
  if (score > RecordManager::record) RecordManager::record = score;
  // Leaving GAMEOVER at once makes this method run for a single frame, so the screen is opened
  // once.
  gameState = GameState::STOP;
}

bool MainManager::CanDrop() const {
  if (EventSystem::Selected()) return false;
  return !_uiManager || _uiManager->CanDrop();
}

int MainManager::GetRandomNext() {
  return GetEngine().GetRandom().Range(0, GameConstants::RandomNextMaxIndex);
}

int MainManager::GetRandomNextExcept(int exceptIndex) {
  // A shuffle by random keys, then the first index that is not the excluded one.
  std::vector<std::pair<std::string, int>> keyed;
  for (int i = 0; i < GameConstants::RandomNextMaxIndex; ++i)
    keyed.emplace_back(GetEngine().GetRandom().NewGuid(), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, index] : keyed)
    if (index != exceptIndex) return index;
  // Reached only when the range holds no index besides the excluded one.
  return 0;
}

// Indices start at 0 and kinds at 1, so index 2 shows picture 3 and copies the template of kind 3.
// The reference is cleared before the checks: a bad index or an empty template leaves no next
// piece rather than a stale one, and MoveState does nothing once that null is promoted.
void MainManager::CreateNextRepublic(int inputIndex) {
  if (_nextBreadPresenter) _nextBreadPresenter->SetNextBreadImage(inputIndex + 1);
  nextBreadController = nullptr;
  if (inputIndex < 0 || inputIndex >= static_cast<int>(republicControllerTemplates.size())) return;
  const Ref<SceneObject>& tmpl = republicControllerTemplates[inputIndex];
  if (!tmpl) return;
  SceneObject& copy = GetEngine().Instantiate(*tmpl, kNextPosition);
  nextBreadController = Ref<BreadController>(copy.GetComponent<BreadController>());
}

float MainManager::HeldPieceLimit() const {
  const float halfWidth = nowBreadController ? nowBreadController->HalfWidth() : 0;
  return std::clamp(boxHalfWidth - halfWidth - kWallClearance, 0.0f, nowBreadAutoBaseLimit);
}

void MainManager::CreateNextBreadWithItem() {
  // Excluding the current index means the replacement is of a different kind whenever there is
  // another to choose.
  nextRepublic = GetRandomNextExcept(nextRepublic);
  // Destroyed first, because CreateNextRepublic clears the reference and the old object would stay
  // in the scene.
  if (nextBreadController) GetEngine().Destroy(nextBreadController->Object());
  CreateNextRepublic(nextRepublic);
}

void MainManager::CreateNextBread() {
  nextRepublic = GetRandomNext();
  if (nextBreadController) GetEngine().Destroy(nextBreadController->Object());
  CreateNextRepublic(nextRepublic);
}

// Registers a piece and returns its id. Counting up before use makes the first id 1, so the
// partner number 0 of a new record can match no one. Ids are not reused within a game.
int MainManager::GetMasterIDNumber(BreadController& inputRepublicController) {
  masterIDNumber += 1;
  breadPieceList.push_back({Ref<BreadController>(&inputRepublicController), masterIDNumber, 0});
  return masterIDNumber;
}

void MainManager::AddScore(int inputScore) {
  score += inputScore;
  ShowScore();
}

void MainManager::ShowScore() {
  if (_scoreText) _scoreText->Value(std::to_string(score));
}

int MainManager::GetBestScore() const {
  return RecordManager::record;
}

// ---------------------------------------------------------------------------------------------
// Merging and deleting
// ---------------------------------------------------------------------------------------------

void MainManager::SetHitBreadIDNumber(int inputIDNumber, int inputHitRepublicIDNumber) {
  // Ids are unique, so the search ends at the first match; an id no longer in the list changes
  // nothing.
  for (BreadPiece& piece : breadPieceList)
    if (piece.masterIDNumber == inputIDNumber) {
      piece.hitRepublicIDNumber = inputHitRepublicIDNumber;
      return;
    }
}

// Pairs up touching pieces. If record 4 names 7, and 7 is present with a number of 0 or more, both
// become kMerged; when the loop reaches 7 its negative number skips it, so the pair merges once. A
// record that finds no partner is reset to kNoPartner, so a claim lasts for one pass and has to be
// reported again.
void MainManager::UpdateMergeAllPieces() {
  std::vector<int> tmpDeleteIDNumber;
  // The length is read anew on every test: pieces that a merge appends are visited in the same
  // pass, and indices stay valid because merged records leave the list only at the end.
  for (std::size_t i = 0; i < breadPieceList.size(); ++i) {
    if (breadPieceList[i].hitRepublicIDNumber < 0) continue;
    bool merged = false;
    for (std::size_t j = 0; j < breadPieceList.size(); ++j) {
      if (breadPieceList[j].masterIDNumber == breadPieceList[i].hitRepublicIDNumber &&
          breadPieceList[j].hitRepublicIDNumber >= 0) {
        merged = MergePiece(static_cast<int>(i), static_cast<int>(j), tmpDeleteIDNumber);
        break;
      }
    }
    if (merged) continue;
    breadPieceList[i].hitRepublicIDNumber = BreadPiece::kNoPartner;
    // The piece's own claim goes too: left naming a partner that is gone or did not claim back,
    // it would refuse every other piece of its kind that touches it.
    if (BreadController* piece = breadPieceList[i].breadController.Get())
      piece->hitRepublicIDNumber = BreadPiece::kNoPartner;
  }
  DeleteBreads(tmpDeleteIDNumber);
}

bool MainManager::MergePiece(int i, int j, std::vector<int>& tmpDeleteIDNumber) {
  breadPieceList[i].hitRepublicIDNumber = BreadPiece::kMerged;
  breadPieceList[j].hitRepublicIDNumber = BreadPiece::kMerged;
  tmpDeleteIDNumber.push_back(breadPieceList[i].masterIDNumber);
  tmpDeleteIDNumber.push_back(breadPieceList[j].masterIDNumber);

  // Copies: creating the next piece appends to the list and may move its storage.
  const Ref<BreadController> a = breadPieceList[i].breadController;
  const Ref<BreadController> b = breadPieceList[j].breadController;
  const int idA = breadPieceList[i].masterIDNumber, idB = breadPieceList[j].masterIDNumber;
  if (!a || !b) return true;
  const Vec3 pi = a->Object().Position();
  const Vec3 pj = b->Object().Position();
  const int kind = a->GetRepublicNmber();

  if (kind == GameConstants::MaxBreadNumber - 1) watermelonCount += 1;
  SetExplosion(Object().Position(), kExplosionForce, kExplosionRadius, idA, idB);
  if (kind != GameConstants::MaxBreadNumber) {
    a->SetNextRepublic((pi + pj) * 0.5f);
    largestKind = std::max(largestKind, kind + 1);
  }
  AddScore(a->GetScore());
  OnMerged.Raise(kind);
  OnMergedAt.Raise(kind, (pi + pj) * 0.5f, a->GetScore());
  return true;
}

void MainManager::SetExplosion(Vec3 explosionOrigin, float explosionForce, float explosionRadius,
                               int exclusionID1, int exclusionID2) {
  for (std::size_t k = 0; k < breadPieceList.size(); ++k) {
    const BreadPiece& piece = breadPieceList[k];
    if (piece.masterIDNumber == exclusionID1 || piece.masterIDNumber == exclusionID2) continue;
    if (BreadController* c = piece.breadController.Get())
      c->AddExplosionForce2D(explosionOrigin, explosionForce, explosionRadius);
  }
}

void MainManager::DeleteBreads(const std::vector<int>& tmpDeleteIDNumber) {
  for (int id : tmpDeleteIDNumber) {
    for (const BreadPiece& piece : breadPieceList)
      if (piece.masterIDNumber == id) {
        if (BreadController* c = piece.breadController.Get()) {
          // Out of the simulation at once: the object itself goes at the end of the frame, and
          // a frame may still run physics steps in which a ghost would shove its replacement.
          c->Object().SetActive(false);
          GetEngine().Destroy(c->Object());
        }
        break;
      }
    // Erased only after the inner loop has ended, since erasing would invalidate the range it
    // walks. Searching by id, not index, keeps the remaining ids valid as the list shrinks.
    DeleteRepublicControllerFromList(id);
  }
}

void MainManager::DeleteRepublicControllerFromList(int inputMasterIDNumber) {
  std::erase_if(breadPieceList,
                [&](const BreadPiece& p) { return p.masterIDNumber == inputMasterIDNumber; });
}

void MainManager::DeleteRandomBread() {
  if (breadPieceList.empty()) return;  // callers check ExistsBread first
  const int index = GetEngine().GetRandom().Range(0, static_cast<int>(breadPieceList.size()));
  // Goes through DeleteBreads so that the object and its record disappear together.
  DeleteBreads({breadPieceList[index].masterIDNumber});
}

}  // namespace zabo
