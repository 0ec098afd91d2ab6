#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/ui/Graphic.h"

namespace zabo {

class Engine;
class SceneObject;
class Selectable;

// One drawn widget of this frame, in drawing order.
struct UiNode {
  Graphic* graphic;
  UiDrawContext context;  // where it is drawn, with the motion of its panels
  UiDrawContext hit;      // where the pointer finds it: the layout, without motion
  bool raycastable;       // false under a group that lets the pointer through, or closing
  int sortingOrder = 0;   // of its canvas
};

// The user interface as the frame sees it: the active canvases in sorting order, each walked
// parents first, every graphic with its rectangle in canvas pixels. Drawing follows this order,
// and the pointer goes to the last graphic in it that is under the pointer (the topmost).
class UiTree {
 public:
  static std::vector<UiNode> Collect(const Engine& engine);
  // The layout of one object (through its parents up to its canvas), without drawing motion.
  static UiDrawContext Resolve(const SceneObject& object);
  // The topmost raycast target under `point`, or none.
  static const UiNode* Raycast(const std::vector<UiNode>& nodes, Vec2 point);
  // The widget that takes the pointer for a hit graphic: the graphic itself when it is one,
  // else the nearest enabled Selectable on its object or above it.
  static Selectable* HandlerOf(Graphic* hit);
};

}  // namespace zabo
