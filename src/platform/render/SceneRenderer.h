#pragma once

#include "platform/render/DrawList.h"

namespace zabo {

class Engine;

// Turns the scene into this frame's draw list: the world's sprites through the main camera
// (lower sorting orders first, scene order among equals), then every canvas in sorting order,
// then, for a moment after a scene change, a wash of the background colour that fades away
// (under the platform's overlays: the ads stay as they are).
class SceneRenderer {
 public:
  // The new scene is live from its first frame; only its drawing fades in, on real time.
  static constexpr float kSceneFadeSeconds = 0.22f;
  // Canvases from this sorting order up are the platform's overlays, drawn over the wash.
  static constexpr int kOverlaySortingOrder = 1000;

  static DrawList Build(const Engine& engine);
  // How much of the wash over a scene that was just loaded is left: 1 at the load, 0 after.
  static float SceneFade(const Engine& engine);
  static void AddWorld(const Engine& engine, DrawList& list);
  // `wash`: the scene fade's colour, drawn under the overlays when its alpha is above 0.
  static void AddCanvases(const Engine& engine, DrawList& list, Color wash = {0, 0, 0, 0});
};

}  // namespace zabo
