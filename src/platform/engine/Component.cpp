#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

// A copy starts detached: it belongs to no object and has run none of its moments.
Component::Component(const Component& other)
    : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}

Engine& Component::GetEngine() const {
  return object_->GetEngine();
}

void Component::Enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) object_->GetEngine().Objects().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
  return !destroyed_ && enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::StartTask(Task task) {
  GetEngine().Tasks().Start(std::move(task), this);
}

}  // namespace zabo
