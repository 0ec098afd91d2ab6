#pragma once

#include "platform/render/Sprite.h"

namespace zabo {

class Engine;
class RefusalNote;

// For the scene data of a screen whose presses can be turned down (the collection, the store):
// the refusal note on a canvas of its own above the screen's, its bubble hidden, its sound set.
RefusalNote& BuildRefusalNote(Engine& engine);
// The bubble's picture, one for the run.
SpritePtr RefusalBubblePicture();

}  // namespace zabo
