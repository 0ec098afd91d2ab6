#pragma once

#include <string>
#include <vector>

#include "helpers/TextFit.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/CanvasShape.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiTree.h"

namespace zabo::test {

// How a text lays out in the box it is drawn in.
inline TextLayout::Result LayoutOf(const Text& text) {
  const Rect box = text.Object().GetComponent<RectTransform>()->CanvasRect();
  return TextLayout::Fit(text.Value(), text.Style(), {box.w, box.h}, FontLibrary::Shared());
}

// The strips of the banners on show.
inline std::vector<Rect> BannerStrips(const SimulatedAdNetwork& network) {
  std::vector<Rect> strips;
  for (const AdBannerStrip& s : network.Banners())
    if (s.loaded && s.visible) strips.push_back({s.rect.x, s.rect.y, s.rect.width, s.rect.height});
  return strips;
}

// What breaks the game's look on the screen as it stands, one line per fault naming the widget
// (a widget clipped out of sight by its frame is not looked at):
// a text clipped, shrunk below 36 px or with a word cut in two (but for one that holds no-break
// spaces); a control under a banner or nearer than 48 px to an edge of the canvas's safe area; a
// button less than 140 px tall; a slider whose knob (as tall as the slider) is less than 96 px.
inline std::vector<std::string> LookFaults(Engine& engine, const std::vector<Rect>& banners) {
  constexpr int kMinLabel = 28;
  constexpr float kMinText = 36, kMinButton = 140, kMinKnob = 96, kEdge = 48;
  std::vector<std::string> faults;
  engine.ForEachObject([&](SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    // Inside a clipping frame (a scrolling list) only the part in the frame is seen or pressed.
    const UiDrawContext at = UiTree::Resolve(object);
    Rect r = at.CanvasRect();
    if (at.clip) {
      r = r.Intersection(*at.clip);
      if (r.w <= 0 || r.h <= 0) return;
    }
    const std::string name = object.Name();
    if (Text* text = object.GetComponent<Text>(); text && !text->Value().empty()) {
      const TextLayout::Result layout = LayoutOf(*text);
      if (layout.clipped) faults.push_back("clipped " + name + ": " + text->Value());
      // The house ad's texts join their words with no-break spaces on purpose: they break only
      // where the service marks a break, or inside a word that cannot fit.
      if (layout.cutWord && text->Value().find("\u00A0") == std::string::npos)
        faults.push_back("word cut " + name + ": " + text->Value());
      // A short label on a small card (a fruit's name) may be set down to 28 px.
      if (static_cast<float>(layout.fontSize) <
          std::min<float>(kMinText, std::max(kMinLabel, text->MinFontSize())))
        faults.push_back("text below 36 px " + name + ": " + std::to_string(layout.fontSize));
    }
    auto* control = object.GetComponent<Selectable>();
    if (!control || !control->Enabled()) return;
    for (const Rect& banner : banners) {
      const Rect overlap = r.Intersection(banner);
      if (overlap.w > 0 && overlap.h > 0) {
        faults.push_back("under the banner " + name + ": " +
                         std::to_string(static_cast<int>(overlap.h)) + " px");
        break;  // banners asked for again lie on one another
      }
    }
    const Rect safe = CanvasShape::SafeRect();
    if (r.x < safe.x + kEdge || r.y < safe.y + kEdge || r.Right() > safe.Right() - kEdge ||
        r.Bottom() > safe.Bottom() - kEdge)
      faults.push_back("near an edge " + name);
    if (dynamic_cast<Slider*>(control) && at.CanvasRect().h < kMinKnob)
      faults.push_back("slider knob below 96 px " + name + ": " +
                       std::to_string(static_cast<int>(r.h)));
    if (dynamic_cast<Button*>(control) && at.CanvasRect().h < kMinButton)
      faults.push_back("button below 140 px " + name + ": " +
                       std::to_string(static_cast<int>(r.h)));
  });
  return faults;
}

}  // namespace zabo::test
