#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace zabo {

class Text;

// Short texts that pop up over the field, rise and fade: a merge's "+N", the watermelon's
// caption. A small pool of labels on the canvas this component sits on, moved on real time.
class ScorePops : public Component {
  ZABO_COMPONENT(ScorePops)
 public:
  static constexpr int kPoolSize = 12;

  struct Pop {
    std::string text;
    Vec2 at{};  // canvas pixels, the text's centre when it appears
    Color colour{};
    Color shadow{0, 0, 0, 0};  // a soft drop shadow that keeps it readable over any fruit
    int fontSize = 64;
    float seconds = 0.9f;
    float rise = 130;  // canvas pixels over the whole life
  };

  ScorePops() = default;
  ScorePops(const ScorePops& other) : Component(other) {}

  void Show(const Pop& pop);
  // The texts now on screen, oldest first (for tests).
  std::vector<std::string> Showing() const;

 protected:
  void OnUpdate() override;

 private:
  struct Label {
    Ref<Text> text;
    Vec2 start{};
    float rise = 0;
    float age = 0;
    float life = 0;  // 0: free
    float alpha = 1;
    int order = 0;
  };

  void MakePool();

  std::vector<Label> labels_;
  int shown_ = 0;
};

}  // namespace zabo
