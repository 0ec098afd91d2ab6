/*
 * Builds one settings row in which the whole row is the button, and returns the switch component
 * that ties its parts together. The name, track, state text and knob all let presses through, so a
 * press anywhere reaches the row.
 */
#include "scenes/VibrationRow.h"

#include "app/VibrationSwitch.h"
#include "content/UiFactory.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SceneText.h"

namespace zabo {

VibrationSwitch& BuildVibrationRow(Engine& engine, SceneObject& parent, const RectTransform& rect) {
  using namespace UiFactory;
  constexpr float kTrackWidth = 216, kTrackHeight = 104, kKnob = 92;
  SceneObject& row = UiFactory::Rect(engine, parent, "Vibration", rect);
  auto& button = row.AddComponent<Button>();
  // The right inset, 216 + 24 = 240, keeps a long name from running under the track.
  Text& name = Label(engine, row, "Name", RectTransform::Stretched(0, 0, kTrackWidth + 24, 0),
                     SceneText(engine, "Vibration"), 48, kBrown, TextAlign::MiddleLeft);
  name.RaycastTarget(false);

  Image& track = Picture(engine, row, "Track",
                         RectTransform({1, 0.5f}, {0, 0}, {kTrackWidth, kTrackHeight}, {1, 0.5f}),
                         RoundedSprite(Color::White(), kTrackHeight / 2 - 4, false));
  track.RaycastTarget(false);
  track.BorderScale(1);
  Text& state = Label(engine, track.Object(), "State",
                      RectTransform({0.5f, 0.5f}, {0, 0}, {110, kTrackHeight}), "", 36);
  state.Bold(true);
  state.RaycastTarget(false);
  Image& knob =
      Picture(engine, track.Object(), "Knob", RectTransform({0.5f, 0.5f}, {0, 0}, {kKnob, kKnob}),
              CircleSprite(kPanel, true));
  knob.RaycastTarget(false);

  auto& toggle = row.AddComponent<VibrationSwitch>();
  toggle._button = Ref<Button>(&button);
  toggle._track = Ref<Image>(&track);
  toggle._knob = Ref<RectTransform>(knob.Object().GetComponent<RectTransform>());
  toggle._stateText = Ref<Text>(&state);
  toggle.onText = SceneText(engine, "SwitchOn");
  toggle.offText = SceneText(engine, "SwitchOff");
  // (216 - 104) / 2 = 56 px from the track's centre. The knob's edge is then at 56 + 46 = 102 of
  // 108, leaving the same 6 px at the end as above and below it.
  toggle.knobTravel = (kTrackWidth - kTrackHeight) / 2;
  return toggle;
}

}  // namespace zabo
