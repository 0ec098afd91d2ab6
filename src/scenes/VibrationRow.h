#pragma once

namespace zabo {

class Engine;
class RectTransform;
class SceneObject;
class VibrationSwitch;

// The settings panel's row for vibration: its name at the left and the switch at the right, the
// whole row a button (a thumb need not find the small switch). `rect` is the row, 140 px tall
// or more.
VibrationSwitch& BuildVibrationRow(Engine& engine, SceneObject& parent, const RectTransform& rect);

}  // namespace zabo
