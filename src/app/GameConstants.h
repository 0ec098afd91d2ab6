#pragma once

#include <string>

#ifndef ZABO_DEBUG_MODE
#define ZABO_DEBUG_MODE 0
#endif

namespace zabo {

// Every tuning value of the game in one place, read by name.
class GameConstants {
 public:
  GameConstants() = default;

  // A build for testers (the CMake option ZABO_DEBUG_MODE): the debug menus are built into the
  // store and the play field, and the version text says so.
  static inline const bool IsDebugMode = ZABO_DEBUG_MODE != 0;
  static inline int MaxBreadNumber = 11;     // kind number of the watermelon
  static inline int RandomNextMaxIndex = 5;  // kinds 1 to 5 are dealt (template index 0 to 4)
  static inline const std::string ApplicationVersion = "1.0.0.3";
  static inline int MaxShopLevel = 11;
  static inline int WatermelonBonusScore = 500;  // coins per watermelon made
  static inline float ScoreBonusFactor = 0.5f;   // coins per point, truncated
  static inline int INITIAL_SHOP_LEVEL = 1;
  static inline int INITIAL_MONEY = 0;
  static inline int INITIAL_DIAMOND = 0;
  static inline int WatchPointAddedVideoTimesPerDay = 5;
  static inline int RewardVideoAdditionalDiamond = 1;
};

}  // namespace zabo
