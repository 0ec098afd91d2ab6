#pragma once

namespace zabo {

// The process-wide switch between the maker's ad units and the network's public test units.
// Every ad wrapper copies it when it is constructed, so flipping it later only affects wrappers
// made afterwards; the game itself never flips it.
class AdMobConstants {
 public:
  static inline bool IsAdMobTestMode = false;
};

}  // namespace zabo
