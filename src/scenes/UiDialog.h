#pragma once

#include <string>

#include "content/UiFactory.h"
#include "platform/Math.h"

namespace zabo {

class Engine;
class SceneObject;

// The widget factory's dialog layer. It is the one part of the factory (content/UiFactory.h)
// that needs the game's base, the Back key's layers and the banner's safe area, so it is built
// with the scenes.
namespace UiFactory {

// A hidden full-screen layer: a dimmed backdrop that blocks the pointer, and a rounded panel of
// `size` in the middle of what the banner leaves free. Returns the layer (show it with
// SetActive); `panel` gets the panel. The Back key hides the layer, or presses the button
// BackLayer::AnswerWith names.
SceneObject& Dialog(Engine& engine, SceneObject& canvas, const std::string& name, Vec2 size,
                    SceneObject** panel);

}  // namespace UiFactory
}  // namespace zabo
