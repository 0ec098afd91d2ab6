#pragma once

namespace zabo {

class Engine;
class LanguageChoice;
class RectTransform;
class SceneObject;

// The settings' language row, filling `rect` under `parent`: its caption at the left and, at the
// right, the button that names the language in use in that language and moves on to the next.
LanguageChoice& BuildLanguageChoice(Engine& engine, SceneObject& parent, const RectTransform& rect);

}  // namespace zabo
