#include "collection/RefusalNote.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/TermText.h"
#include "audio/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zabo {
namespace {

constexpr float kPadding = 44;  // each side of the text, inside the bubble
constexpr float kNarrowest = 300;
constexpr float kEdge = 48;            // the bubble keeps off the screen's rounded corners
constexpr float kShakeSeconds = 0.3f;  // short enough to be over before the next tap
constexpr float kShakeWidth = 14;
constexpr float kFadeSeconds = 0.15f;

}  // namespace

void RefusalNote::Say(Button& button, const std::string& term) {
  auto* buttonRect = button.Object().GetComponent<RectTransform>();
  if (_bubble && _text && buttonRect) {
    _text->Value(TermText(GetEngine(), term));
    Place(buttonRect->CanvasRect());
    SceneObject& bubble = _bubble->Object();
    Tweens::Of(GetEngine()).Kill(bubble);
    bubble.SetActive(true);
    if (auto* group = bubble.GetComponent<CanvasGroup>()) {
      group->Alpha(0);
      Ref<SceneObject> shown(&bubble);
      Tweens::Fade(*group, 1, kFadeSeconds).Unscaled();
      Tweens::Fade(*group, 0, kFadeSeconds)
          .Delay(kShownSeconds - kFadeSeconds)
          .Unscaled()
          .OnComplete([shown] {
            if (shown) shown->SetActive(false);
          });
    }
  }
  if (buttonRect) Shake(*buttonRect);
  if (!refusedSE.empty())
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(refusedSE, false);
}

std::string RefusalNote::Shown() const {
  if (!_bubble || !_text || !_bubble->Object().ActiveSelf()) return "";
  return _text->Value();
}

void RefusalNote::OnDestroy() {
  StopShake();
}

// Astride the button's top edge: the gap over a button is where its price stands, and the middle
// of the button is its own label, so the bubble covers the edge between the two and neither text.
// Where the screen's top leaves no room, astride the bottom edge. As wide as its text, and kept
// inside the screen.
void RefusalNote::Place(const Rect& button) {
  auto* own = Object().GetComponent<RectTransform>();
  const Rect screen = own ? own->CanvasRect() : Rect{0, 0, 1080, 1920};
  const float widest = std::max(kNarrowest, screen.w - 2 * kEdge);
  const float textWidth =
      FontLibrary::Shared().Width(_text->Value(), _text->FontSize(), _text->Bold());
  const float width = std::clamp(textWidth + 2 * kPadding, kNarrowest, widest);
  const float height = _bubble->SizeDelta().y;
  float top = button.y - height / 2;
  if (top < screen.y + kEdge) top = button.y + button.h - height / 2;
  const float half = width / 2;
  const float middle =
      std::clamp(button.x + button.w / 2, screen.x + kEdge + half,
                 std::max(screen.x + kEdge + half, screen.x + screen.w - kEdge - half));
  _bubble->AnchorMin({0, 0});
  _bubble->AnchorMax({0, 0});
  _bubble->Pivot({0.5f, 0});
  _bubble->SizeDelta({width, height});
  _bubble->AnchoredPosition({middle - screen.x, top - screen.y});
}

void RefusalNote::Shake(RectTransform& button) {
  StopShake();
  shaken_ = Ref<RectTransform>(&button);
  shakenHome_ = button.AnchoredPosition();
  Ref<RectTransform> target = shaken_;
  const Vec2 home = shakenHome_;
  Tweens::Value(*this, 0, 1, kShakeSeconds,
                [target, home](float t) {
                  if (!target) return;
                  // Three swings that die away, and home at the end.
                  const float swing =
                      std::sin(t * 6 * std::numbers::pi_v<float>) * kShakeWidth * (1 - t);
                  target->AnchoredPosition({home.x + swing, home.y});
                })
      .SetEase(Ease::Linear)
      .Unscaled();
}

void RefusalNote::StopShake() {
  // The shake's tween lives on the note's own object; the bubble's fades live on the bubble.
  Tweens::Of(GetEngine()).Kill(Object());
  if (shaken_) shaken_->AnchoredPosition(shakenHome_);
  shaken_.Reset();
}

}  // namespace zabo
