#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace zabo::test {

// Every shown text under `root` that would lose a part of itself in its box, as "name: text".
inline std::vector<std::string> ClippedTexts(SceneObject& root) {
  std::vector<std::string> clipped;
  std::function<void(SceneObject&)> visit = [&](SceneObject& object) {
    if (!object.ActiveSelf()) return;
    if (Text* text = object.GetComponent<Text>(); text && !text->Value().empty()) {
      const Rect box = object.GetComponent<RectTransform>()->CanvasRect();
      if (TextLayout::Fit(text->Value(), text->Style(), {box.w, box.h}, FontLibrary::Shared())
              .clipped)
        clipped.push_back(object.Name() + ": " + text->Value());
    }
    for (auto& child : object.Children()) visit(*child);
  };
  visit(root);
  return clipped;
}

}  // namespace zabo::test
