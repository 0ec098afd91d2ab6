#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class MainManager;

// Counts the games that reach their end and, given a limit, quits the run once that many have
// ended and the player is back on the title: a run of `--games N` stops at a clean point, with
// every reward paid out and saved. It lives on a persistent object.
class GameCountLimit : public Component {
  ZABO_COMPONENT(GameCountLimit)
 public:
  explicit GameCountLimit(int limit = 0) : limit_(limit) {}

  int GamesEnded() const { return ended_; }
  // The end of the game counted last, for the run's summary once its scene is gone.
  int LastScore() const { return lastScore_; }
  int LastWatermelons() const { return lastWatermelons_; }
  int LastDrops() const { return lastDrops_; }
  int LastLargestKind() const { return lastLargestKind_; }
  float LastSeconds() const { return lastSeconds_; }

 protected:
  void OnUpdate() override;

 private:
  int limit_;  // 0: never quit
  int ended_ = 0;
  int lastScore_ = 0;
  int lastWatermelons_ = 0;
  int lastDrops_ = 0;
  int lastLargestKind_ = 0;
  float lastSeconds_ = 0;
  Ref<MainManager> watched_;  // the field of the scene, looked up once there is one
  Ref<MainManager> counted_;  // the field whose game was counted last
};

}  // namespace zabo
