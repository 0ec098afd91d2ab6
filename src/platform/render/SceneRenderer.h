#pragma once

#include "platform/render/DrawList.h"

namespace zabo {

class Engine;

// Turns the scene into this frame's draw list: the world's sprites through the main camera
// (lower sorting orders first, scene order among equals), then every canvas in sorting order.
class SceneRenderer {
 public:
  static DrawList Build(const Engine& engine);
  static void AddWorld(const Engine& engine, DrawList& list);
  static void AddCanvases(const Engine& engine, DrawList& list);
};

}  // namespace zabo
