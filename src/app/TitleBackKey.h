#pragma once

#include "app/BackLayer.h"

namespace zabo {

// Back on the title with nothing open leaves the game. On the desktop that is a quit, the way
// closing the window quits. On a phone the press is left untaken: the system then does what
// Back does there (it closes or backgrounds the app, as the player expects of every app).
class TitleBackKey : public BackLayer {
  ZABO_COMPONENT(TitleBackKey)
 public:
  TitleBackKey() : BackLayer(Kind::Screen) {}

  bool OnBack() override;
};

}  // namespace zabo
