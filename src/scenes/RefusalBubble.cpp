#include "scenes/RefusalBubble.h"

#include "collection/RefusalNote.h"
#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SoundSceneParts.h"

namespace zabo {
namespace {

using namespace UiFactory;

// Above the screen and its dialogs, below the overlays of the ads and the promotion.
constexpr int kCanvasOrder = 8;
constexpr Vec2 kBubbleSize{660, 84};  // its width follows its text
// The warm brown of the scores, a little see-through: it reads as a remark, not as an alarm.
constexpr Color kBubbleColor{0.35f, 0.22f, 0.15f, 0.9f};

}  // namespace

SpritePtr RefusalBubblePicture() {
  return RoundedSprite(kBubbleColor, 42, false);
}

RefusalNote& BuildRefusalNote(Engine& engine) {
  SceneObject& canvas = UiFactory::Canvas(engine, "Refusal Canvas", kCanvasOrder);
  auto& note = canvas.AddComponent<RefusalNote>();
  SceneObject& bubble = UiFactory::Rect(engine, canvas, "Refusal Bubble",
                                        RectTransform({0, 0}, {0, 0}, kBubbleSize, {0.5f, 0}));
  // Placed at the canvas pixels of the button it speaks of.
  bubble.GetComponent<RectTransform>()->CanvasArea(RectTransform::Area::Whole);
  bubble.AddComponent<Image>(RefusalBubblePicture(), Color::White(), false).BorderScale(1);
  // The note never stands between a finger and the button under it.
  bubble.AddComponent<CanvasGroup>().BlocksRaycasts(false);
  Text& text =
      Label(engine, bubble, "Text", RectTransform::Stretched(24, 4, 24, 8), "", 40, Color::White());
  text.Bold(true);
  bubble.SetActive(false);
  note._bubble = Ref<RectTransform>(bubble.GetComponent<RectTransform>());
  note._text = Ref<Text>(&text);
  note.refusedSE = SoundNames::kRefuse;
  return note;
}

}  // namespace zabo
