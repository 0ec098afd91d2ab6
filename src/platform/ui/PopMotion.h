#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

class Engine;

// Opens its object with a short scale and fade, and closes it the same way, whoever shows or
// hides it (SetActive). Only the drawing moves: the object is live from the first frame it is
// shown, and a hidden one is drawn for its closing moment without taking the pointer, so no tap
// ever waits for the motion. It runs on real time, which goes on while the game is frozen.
class PopMotion : public Component {
  ZABO_COMPONENT(PopMotion)
 public:
  static constexpr float kSeconds = 0.18f;
  static constexpr float kStartScale = 0.9f;

  PopMotion() = default;
  // `panel` is the part that grows; the whole object fades (a dialog's dim with it).
  explicit PopMotion(SceneObject& panel) : panel_(&panel) {}

  struct Pose {
    float alpha = 1;
    float scale = 1;
  };
  // How it is drawn at the real time `now`; settled when neither opening nor closing.
  Pose PoseAt(double now) const;
  bool Moving(double now) const;
  bool Closing(double now) const;
  const SceneObject* Panel() const { return panel_.Get(); }
  // Whether a panel of the engine is still opening or closing.
  static bool AnyMoving(const Engine& engine);

  void RemapLinks(const ObjectRemap& remap) override { remap.Remap(panel_); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<SceneObject> panel_;
  double changedAt_ = -1e9;  // real time of the last opening or closing
  bool open_ = false;
};

}  // namespace zabo
