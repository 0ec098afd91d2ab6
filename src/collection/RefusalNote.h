#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/render/Rect.h"

namespace zabo {

class Button;
class RectTransform;
class Text;

// The answer to a press the game turns down (too few coins, a product sold out): a short line in
// a bubble next to the button, a small shake of the button and a soft sound, so that a refusal is
// never silent. One per screen, on a canvas of its own above the screen's; a new answer takes the
// place of the last one. It runs on real time: outside a game the time scale stays 0.
class RefusalNote : public Component {
  ZABO_COMPONENT(RefusalNote)
 public:
  static constexpr float kShownSeconds = 1.6f;

  // Scene links: the bubble (hidden until a refusal) and its text.
  Ref<RectTransform> _bubble;
  Ref<Text> _text;
  // The effect played with each answer; none when empty.
  std::string refusedSE;

  // Shows the translation of `term` next to `button`, shakes the button and plays the sound.
  void Say(Button& button, const std::string& term);
  // The note's text while its bubble is shown; empty once it has faded.
  std::string Shown() const;

 protected:
  void OnDestroy() override;

 private:
  void Place(const Rect& button);
  void Shake(RectTransform& button);
  void StopShake();

  Ref<RectTransform> shaken_;  // the button that shakes now, back home when it stops
  Vec2 shakenHome_{};
};

}  // namespace zabo
