#include "app/BackLayer.h"

#include "app/BackStack.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace zabo {

BackLayer& BackLayer::AnswerWith(SceneObject& object, Button& button, Kind kind) {
  BackLayer* back = object.GetComponent<BackLayer>();
  if (!back) back = &object.AddComponent<BackLayer>(kind);
  back->answer = Ref<Button>(&button);
  return *back;
}

bool BackLayer::OnBack() {
  if (answer) {
    // A button that cannot be pressed now holds the layer as it holds a tap.
    answer->Click();
    return true;
  }
  if (kind_ == Kind::Screen) return false;
  Object().SetActive(false);
  return true;
}

void BackLayer::RemapLinks(const ObjectRemap& remap) {
  remap.Remap(answer);
}

void BackLayer::OnEnable() {
  stack_ = Ref<BackStack>(BackStack::Instance());
  if (stack_) stack_->Push(*this);
}

void BackLayer::OnDisable() {
  // The stack this layer joined, never a new one: at shutdown it may be gone already.
  if (stack_) stack_->Remove(*this);
  stack_ = nullptr;
}

}  // namespace zabo
