#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Image;
class RectTransform;

// Shows that an item changed the next fruit: a soft white flash over the preview (this object's
// image) while the new picture pops in. Real time.
class PreviewFlash : public Component {
  ZABO_COMPONENT(PreviewFlash)
 public:
  static constexpr float kSeconds = 0.4f;

  PreviewFlash() = default;
  PreviewFlash(const PreviewFlash& other) : Component(other) {}

  Ref<RectTransform> preview;  // scene link: the preview picture

  void Flash();
  bool Flashing() const { return left_ > 0; }

 protected:
  void OnUpdate() override;

 private:
  float left_ = 0;
};

}  // namespace zabo
