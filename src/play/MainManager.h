#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "play/BreadPiece.h"
#include "play/GameState.h"

namespace zabo {

class BreadController;
class GameFinishPresenter;
class NextBreadPresenter;
class SceneObject;
class Text;
class UIManager;

// The play field: runs one game from the scene's first frame to game over. It owns the state
// machine, the held and the next piece, the piece list with its master ids, the score and the
// merge pass that runs every physics step.
class MainManager : public Component {
  ZABO_COMPONENT(MainManager)
 public:
  MainManager() = default;
  // Nothing of a running game is copied.
  MainManager(const MainManager& other) : Component(other) {}

  // Scene links (the controller never assigns them).
  std::vector<Ref<SceneObject>> republicControllerTemplates;  // kind k at index k - 1
  Ref<Text> _scoreText;
  Ref<Text> _recordScoreText;
  Ref<GameFinishPresenter> gameOverUI;
  Ref<NextBreadPresenter> _nextBreadPresenter;
  Ref<UIManager> _uiManager;

  // Fixed values of the field.
  // Where the next piece waits until it comes to hand: out of sight beside the glass on any
  // screen, the widest canvas (four times as wide as tall) included.
  static constexpr Vec3 kNextPosition{40, 1.5f, 0};
  static constexpr float kHoldHeight = 2.55f;
  static constexpr float kDropWindow = 1.9f;  // the glass's inner half width, which a drop keeps in
  static constexpr float kExplosionForce = 450;
  static constexpr float kExplosionRadius = 2;
  // The physics takes two shapes as touching a little before they meet (each carries a skin of
  // 0.01 units): a fruit held flush against the wall would graze it all the way down, and be
  // kicked inward and set spinning at its top. Held this much further in, it falls clear.
  static constexpr float kWallClearance = 0.03f;

  int masterIDNumber = 0;
  int nextRepublic = 0;
  Ref<BreadController> nowBreadController;
  Ref<BreadController> nextBreadController;
  Vec3 mouseWorldPos{};
  float nowRepublicPosition = 0;
  const float nowBreadAutoBaseLimit = 1.8f;
  float nowBreadAutoLimit = 1.8f;
  // Half the inner width of the box, set up in the scene: a piece in hand hangs no nearer to a
  // wall than its own half-width and the clearance, so the whole fruit stays inside the glass.
  float boxHalfWidth = kDropWindow;
  float dropTimeElapsed = 0;
  float dropTimeOut = 1.0f;
  int score = 0;
  std::vector<BreadPiece> breadPieceList;
  GameState gameState = GameState::MOVE;
  int watermelonCount = 0;
  // For the run's summary: drops made, the largest kind on the field so far and the game time
  // played.
  int dropCount = 0;
  int largestKind = 0;
  float playSeconds = 0;

  int GetMasterIDNumber(BreadController& inputRepublicController);
  void AddScore(int inputScore);
  void CreateNextBreadWithItem();
  void CreateNextBread();
  GameState GetGameState() const { return gameState; }
  void SetGameState(GameState inputGameState) { gameState = inputGameState; }
  int GetScore() const { return score; }
  int GetWatermelonCount() const { return watermelonCount; }
  int GetBestScore() const;

  void SetHitBreadIDNumber(int inputIDNumber, int inputHitRepublicIDNumber);
  void UpdateMergeAllPieces();
  bool MergePiece(int i, int j, std::vector<int>& tmpDeleteIDNumber);
  void SetExplosion(Vec3 explosionOrigin, float explosionForce, float explosionRadius,
                    int exclusionID1, int exclusionID2);
  void DeleteBreads(const std::vector<int>& tmpDeleteIDNumber);
  void DeleteRepublicControllerFromList(int inputMasterIDNumber);
  void DeleteRandomBread();
  bool ExistsBread() const { return !breadPieceList.empty(); }

  // Raised at each accepted drop and each merge, for sound and effects.
  Event<> OnDropped;
  Event<int> OnMerged;  // the kind that merged
  // The same merge for the effects: the kind, where the new fruit appears and the points scored.
  Event<int, Vec3, int> OnMergedAt;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnFixedUpdate() override { UpdateMergeAllPieces(); }

 private:
  void MoveState();
  void DropState();
  void GameOverState();
  bool CanDrop() const;
  int GetRandomNext();
  int GetRandomNextExcept(int exceptIndex);
  void CreateNextRepublic(int inputIndex);
  float HeldPieceLimit() const;
  void ShowScore();
};

}  // namespace zabo
