#pragma once

namespace zabo {

// The coin bonuses of a finished game.
class BonusCalculator {
 public:
  BonusCalculator() = default;
  // Half a coin a point, truncated toward zero.
  int CalculateScoreBonus(int score) const;
  int CalculateWatermelonBonus(int watermelonCount) const;
};

}  // namespace zabo
