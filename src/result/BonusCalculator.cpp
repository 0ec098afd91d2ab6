/*
 * Turns the score and the watermelon count of a game into two separate coin amounts, which the
 * caller adds up.
 */
#include "result/BonusCalculator.h"
#include "platform/engine/SceneObject.h"

#include "app/GameConstants.h"

namespace zabo {

int BonusCalculator::CalculateScoreBonus(int score) const {
  return static_cast<int>(GameConstants::ScoreBonusFactor * static_cast<float>(score));
}

int BonusCalculator::CalculateWatermelonBonus(int watermelonCount) const {
  return watermelonCount * GameConstants::WatermelonBonusScore;
}

}  // namespace zabo
