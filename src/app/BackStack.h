#pragma once

#include <vector>

#include "app/SceneSingleton.h"
#include "platform/engine/Ref.h"

namespace zabo {

class BackLayer;

// The layers that the Back key can reach, in the order they opened, and the one rule that picks
// who answers: each frame with a back press, the topmost open overlay (the one opened last), or
// with none open the topmost screen layer, answers it, and takes the key unless it declines.
// Nothing answers while a full-screen ad is up: the platform holds the key back then.
class BackStack : public SceneSingleton<BackStack> {
  ZABO_COMPONENT(BackStack)
 public:
  BackStack() = default;
  BackStack(const BackStack& other) : SceneSingleton(other) {}

  // Called by the layers as they become enabled and disabled.
  void Push(BackLayer& layer);
  void Remove(BackLayer& layer);

  // Who would answer a back press now; none without any layer.
  BackLayer* Top() const;
  // True while a panel or dialog is open (the field behind it takes no drop).
  bool OverlayOpen() const;

 protected:
  void OnUpdate() override;

 private:
  std::vector<Ref<BackLayer>> layers_;
};

}  // namespace zabo
