#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

// Keeps its object's rectangle `space` shorter while `part` is hidden, so that a panel closes up
// around a row it is not showing instead of leaving a gap; whoever shows or hides the part.
class CloseUp : public Component {
  ZABO_COMPONENT(CloseUp)
 public:
  CloseUp() = default;
  CloseUp(SceneObject& part, float space) : part_(&part), space_(space) {}

  void RemapLinks(const ObjectRemap& remap) override { remap.Remap(part_); }

 protected:
  void OnCreate() override;
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();

  Ref<SceneObject> part_;
  float space_ = 0;
  float fullHeight_ = 0;
};

}  // namespace zabo
