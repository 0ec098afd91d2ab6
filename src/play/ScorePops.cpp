/*
 * Plays short rising texts from a fixed pool of labels that the first Show builds. Show writes a
 * pop into one label and stamps it with a growing order number. OnUpdate then ages the live labels
 * on unscaled time, moves and fades them, and frees a finished one by setting its life to 0.
 * Showing sorts by the same order numbers.
 */
#include "play/ScorePops.h"

#include <algorithm>
#include <cmath>

#include "content/UiFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zabo {
namespace {

constexpr Vec2 kLabelSize{900, 220};

float EaseOutCubic(float t) {
  const float u = 1 - t;
  return 1 - u * u * u;
}

// A quick overshoot as the text appears, then its own size.
float PopScale(float seconds) {
  // The scale goes from 0.6 to 1.2 in the first 0.12 s and back to 1 by 0.24 s; at 0.06 s it is
  // 0.9, at 0.18 s 1.1.
  constexpr float kGrow = 0.12f;
  if (seconds >= 2 * kGrow) return 1;
  if (seconds < kGrow) return 0.6f + 0.6f * seconds / kGrow;
  return 1.2f - 0.2f * (seconds - kGrow) / kGrow;
}

}  // namespace

void ScorePops::MakePool() {
  labels_.resize(kPoolSize);
  for (Label& label : labels_) {
    Text& text = UiFactory::Label(GetEngine(), Object(), "Score Pop",
                                  RectTransform({0, 0}, {0, 0}, kLabelSize), "", 64);
    text.Bold(true);
    text.Alpha(0);
    // At the canvas pixels of a merge in the world, not of the safe area.
    text.Object().GetComponent<RectTransform>()->CanvasArea(RectTransform::Area::Whole);
    label.text = Ref<Text>(&text);
  }
}

void ScorePops::Show(const Pop& pop) {
  if (labels_.empty()) MakePool();
  // A free label, else the oldest one.
  auto it = std::min_element(labels_.begin(), labels_.end(), [](const Label& a, const Label& b) {
    // Orders start at 1, so a free label, counted as -1, comes before a live one. With all twelve
    // live, the lowest order is overwritten in mid-flight.
    return (a.life > 0 ? a.order : -1) < (b.life > 0 ? b.order : -1);
  });
  Label& label = *it;
  Text* text = label.text.Get();
  if (!text) return;
  text->Value(pop.text);
  text->FontSize(pop.fontSize);
  text->Color(pop.colour);
  text->ShadowColor(pop.shadow);
  label.start = pop.at;
  label.rise = pop.rise;
  label.age = 0;
  // The floor keeps life above 0, which would mark the label free and which OnUpdate divides by.
  label.life = std::max(pop.seconds, 0.05f);
  label.alpha = pop.colour.a;
  label.order = ++shown_;
  if (auto* rect = text->Object().GetComponent<RectTransform>()) {
    rect->AnchoredPosition(pop.at);
    rect->VisualScale(PopScale(0));
  }
}

std::vector<std::string> ScorePops::Showing() const {
  std::vector<const Label*> live;
  for (const Label& label : labels_)
    if (label.life > 0 && label.text) live.push_back(&label);
  std::sort(live.begin(), live.end(),
            [](const Label* a, const Label* b) { return a->order < b->order; });
  std::vector<std::string> texts;
  for (const Label* label : live) texts.push_back(label->text->Value());
  return texts;
}

void ScorePops::OnUpdate() {
  const float dt = GetEngine().GetTime().unscaledDeltaTime;
  for (Label& label : labels_) {
    Text* text = label.text.Get();
    if (!text || label.life <= 0) continue;
    label.age += dt;
    if (label.age >= label.life) {
      label.life = 0;
      text->Alpha(0);
      continue;
    }
    const float t = label.age / label.life;
    // Opaque for the first half, then fading while it keeps rising.
    text->Alpha(label.alpha * (t < 0.5f ? 1 : 1 - (t - 0.5f) * 2));
    if (auto* rect = text->Object().GetComponent<RectTransform>()) {
      // The rise is fast at first: at half the life the ease is 0.875, so a rise of 130 has
      // covered 113.75 pixels.
      rect->AnchoredPosition({label.start.x, label.start.y - label.rise * EaseOutCubic(t)});
      rect->VisualScale(PopScale(label.age));
    }
  }
}

}  // namespace zabo
