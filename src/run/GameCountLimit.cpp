/*
 * Looks at the field every frame, copies its figures as soon as its game has stopped, while the
 * field still exists, and quits only with the title scene active.
 */
#include "run/GameCountLimit.h"

#include <string>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "play/MainManager.h"

namespace zabo {

void GameCountLimit::OnUpdate() {
  Engine& engine = GetEngine();
  if (!watched_) watched_ = Ref<MainManager>(engine.FindObjectOfType<MainManager>());
  MainManager* field = watched_.Get();
  // A stopped field stays stopped for many frames; the comparison with counted_ makes it count
  // once.
  if (field && field != counted_.Get() && field->GetGameState() == GameState::STOP) {
    counted_ = Ref<MainManager>(field);
    ++ended_;
    lastScore_ = field->GetScore();
    lastWatermelons_ = field->GetWatermelonCount();
    lastDrops_ = field->dropCount;
    lastLargestKind_ = field->largestKind;
    lastSeconds_ = field->playSeconds;
    Log::Info("Game " + std::to_string(ended_) +
              " ended: score=" + std::to_string(field->GetScore()));
  }
  if (limit_ > 0 && ended_ >= limit_ && engine.ActiveSceneName() == "Title") engine.Quit();
}

}  // namespace zabo
