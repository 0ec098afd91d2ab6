#include "app/AutoplayBot.h"

#include "platform/Engine.h"
#include "play/MainManager.h"
#include "play/PlayView.h"

namespace zabo {

void AutoplayBot::OnUpdate() {
  Engine& engine = GetEngine();
  MainManager* field = engine.FindObjectOfType<MainManager>();
  if (!field || field->GetGameState() != GameState::MOVE) {
    aimedFrames_ = 0;
    return;
  }
  if (aimedFrames_ == 0) aimX_ = engine.GetRandom().Range(-1.85f, 1.85f);
  const Vec2 pointer = PlayView::WorldToPointer(engine, {aimX_, MainManager::kHoldHeight, 0});
  if (++aimedFrames_ < kAimFrames) {
    // Glides to its aim rather than jumping there, as a finger would.
    const float t = static_cast<float>(aimedFrames_) / kAimFrames;
    const Vec2 from = PlayView::WorldToPointer(engine, field->mouseWorldPos);
    engine.GetInput().QueueMove(from + (pointer - from) * t);
  } else {
    engine.GetInput().QueueRelease(pointer);
    aimedFrames_ = 0;
  }
}

}  // namespace zabo
