#include "bot/DropPlanner.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/system/Random.h"
#include "play/BreadController.h"
#include "play/MainManager.h"
#include "scenes/PlayFieldLayout.h"

namespace zabo {
namespace {

constexpr int kAims = 33;
// A same-kind neighbour this close to the landing is taken to touch it once the fruit settles.
constexpr float kTouchSlack = 0.08f;

}  // namespace

DropPlanner::Landing DropPlanner::Land(const std::vector<Piece>& pieces, float radius, float x) {
  // The fruit falls straight down and stops on the first piece in its way.
  Landing at{x, PlayFieldLayout::kFloorTop + radius, -1};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    const float reach = radius + p.radius, dx = x - p.x;
    if (std::abs(dx) >= reach) continue;
    const float y = p.y + std::sqrt(reach * reach - dx * dx);
    if (y > at.restY) at = {x, y, static_cast<int>(i)};
  }
  return at;
}

float DropPlanner::Score(const std::vector<Piece>& pieces, int kind, float radius, float aim) {
  const Landing at = Land(pieces, radius, aim);
  return ScoreAt(pieces, kind, radius, at.x, at.restY, at.under >= 0 ? &pieces[at.under] : nullptr);
}

float DropPlanner::ScoreAt(const std::vector<Piece>& pieces, int kind, float radius, float aim,
                           float restY, const Piece* under) {
  using L = PlayFieldLayout;
  float score = 0;
  // Merges are what the game is about; a merge of big fruits is worth far more (it frees the most
  // room), and one straight under the drop is surer than one beside the landing.
  if (under && under->kind == kind) score += 6.0f + kind + 8.0f * kind * kind;
  // Beside one of its kind it merges too; beside the size just up or down it sets up a chain.
  for (const Piece& p : pieces) {
    if (&p == under || std::abs(p.kind - kind) > 1) continue;
    const float gap = std::hypot(aim - p.x, restY - p.y) - radius - p.radius;
    if (gap < kTouchSlack) score += p.kind == kind ? 3.0f + kind * 0.5f + 4.0f * kind * kind : 2.0f;
  }
  // A small fruit on a bigger one of another kind buries nothing; a big one on a small fruit
  // buries it where it can no longer meet its kind.
  if (under && under->kind != kind) score -= std::max(0, kind - under->kind) * 0.8f;
  // Low is good; near the red zone it gets costly fast.
  const float top = restY + radius;
  score -= 2.0f * (top - L::kFloorTop);
  if (top > L::kRedLineBottom - 0.4f) score -= 20.0f * (top - (L::kRedLineBottom - 0.4f));
  // Big fruits to the left, small ones to the right: a row that grows towards one wall makes
  // each merge's result meet the next size up.
  score -= 3.0f * aim * (static_cast<float>(kind) - 3.5f);
  return score;
}

float DropPlanner::BestAim(const std::vector<Piece>& pieces, int kind, float radius, float reach,
                           Random& random, int nextKind, float nextRadius, float nextReach) {
  float best = 0, bestScore = 0;
  int ties = 0;
  for (int i = 0; i < kAims; ++i) {
    const float aim = -reach + 2 * reach * static_cast<float>(i) / (kAims - 1);
    float score = Score(pieces, kind, radius, aim);
    if (nextKind > 0) {
      std::vector<Piece> after = pieces;
      const Landing at = Land(pieces, radius, aim);
      if (at.under >= 0 && pieces[at.under].kind == kind) {
        after[at.under].kind = kind + 1;
        after[at.under].radius *= std::pow(10.0f, 0.1f);
      } else {
        after.push_back({at.x, at.restY, radius, kind});
      }
      float follow = -1e9f;
      for (int j = 0; j < kAims; ++j)
        follow = std::max(follow,
                          Score(after, nextKind, nextRadius,
                                -nextReach + 2 * nextReach * static_cast<float>(j) / (kAims - 1)));
      score += 0.5f * follow;
    }
    // Scores within a hair of each other are a tie; the draw among ties keeps each one as likely.
    if (i == 0 || score > bestScore + 1e-3f) {
      best = aim;
      bestScore = score;
      ties = 1;
    } else if (score >= bestScore - 1e-3f && random.Range(0, ++ties) == 0) {
      best = aim;
    }
  }
  return best;
}

float DropPlanner::BestAim(const MainManager& field, Random& random) {
  std::vector<Piece> pieces;
  for (const BreadPiece& record : field.breadPieceList) {
    const BreadController* piece = record.breadController.Get();
    if (!piece) continue;
    const Vec3 at = piece->Object().Position();
    pieces.push_back({at.x, at.y, piece->HalfWidth(), piece->GetRepublicNmber()});
  }
  const BreadController* held = field.nowBreadController.Get();
  if (!held) return 0;
  const BreadController* next = field.nextBreadController.Get();
  const int kind = held->GetRepublicNmber();
  const float radius = held->HalfWidth();
  if (!next) return BestAim(pieces, kind, radius, field.nowBreadAutoLimit, random);
  // The next fruit waits in its corner at its own size; in play it scales as the held one does.
  const int nextKind = next->GetRepublicNmber();
  const float nextRadius =
      radius * PlayFieldLayout::FruitRadius(nextKind) / PlayFieldLayout::FruitRadius(kind);
  const float nextReach =
      std::clamp(field.boxHalfWidth - nextRadius, 0.0f, field.nowBreadAutoBaseLimit);
  return BestAim(pieces, kind, radius, field.nowBreadAutoLimit, random, nextKind, nextRadius,
                 nextReach);
}

}  // namespace zabo
