#pragma once

namespace zabo {

class Engine;
class Image;
class MainManager;

// The play field's effects: merge bursts and score pops, the big merges' shake, the watermelon's
// celebration, the landing squash of the fruits, and the answers of the items that change the
// field (a puff where a fruit was taken, a flash on the preview). Built after the box, the fruit
// templates, the camera and the item controls; `nextImage` is the preview picture. The
// watermelon's sound is its merge chime (ConnectPlaySounds).
void BuildFieldEffects(Engine& engine, MainManager& field, Image* nextImage);

}  // namespace zabo
