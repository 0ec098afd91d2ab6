#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class BackStack;
class Button;
class SceneObject;

// One layer that the Back key (Escape on the desktop) answers to. Every panel and dialog carries
// one on its own object (an overlay); every screen carries one on an object that stays active
// (a screen layer, saying what Back means there with nothing open). While it is active and
// enabled it stands in the BackStack, and a back press goes to the overlay enabled last, or
// when no overlay is open, to the screen enabled last: one layer per press.
//
// By default a layer answers by pressing `answer`, the button a player would press to get out
// (an overlay's close, cancel or OK button; a screen's way back to the title); an overlay
// without one hides its own object, a screen without one leaves the press untaken. Layers with
// more to say override OnBack.
class BackLayer : public Component {
  ZABO_COMPONENT(BackLayer)
 public:
  enum class Kind { Overlay, Screen };

  BackLayer() = default;
  explicit BackLayer(Kind kind) : kind_(kind) {}
  BackLayer(const BackLayer& other) : Component(other), answer(other.answer), kind_(other.kind_) {}

  Ref<Button> answer;  // scene link; may be none

  // The layer on `object` (one of `kind` is added when it has none), answering with `button`.
  static BackLayer& AnswerWith(SceneObject& object, Button& button, Kind kind = Kind::Overlay);

  Kind LayerKind() const { return kind_; }
  // Answers a back press; false leaves the press untaken (a phone's system then has it).
  virtual bool OnBack();

  void RemapLinks(const ObjectRemap& remap) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Kind kind_ = Kind::Overlay;
  Ref<BackStack> stack_;
};

}  // namespace zabo
