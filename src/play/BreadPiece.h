#pragma once

#include "platform/engine/Ref.h"

namespace zabo {

class BreadController;

// One record of the play field's piece list.
struct BreadPiece {
  // Partner ids: -1 none, -100 merged in the current pass, 0 freshly registered (matches nothing,
  // since master ids start at 1).
  static constexpr int kNoPartner = -1;
  static constexpr int kMerged = -100;

  Ref<BreadController> breadController;
  int masterIDNumber = 0;
  int hitRepublicIDNumber = 0;
};

}  // namespace zabo
