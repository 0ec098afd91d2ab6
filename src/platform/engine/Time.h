#pragma once

namespace zabo {

// The engine's clock, advanced once per frame by the Engine.
struct Time {
  static constexpr float kFixedStep = 0.02f;        // one physics step
  static constexpr float kMaxFrameTime = 1.0f / 3;  // cap of the scaled time one frame may add

  float timeScale = 1;          // 0 stops physics steps and every scaled timer
  float deltaTime = 0;          // scaled time of this frame
  float unscaledDeltaTime = 0;  // real time of this frame
  double time = 0;              // scaled time since start
  double unscaledTime = 0;      // real time since start
  float fixedDeltaTime = kFixedStep;
  long long frameCount = 0;  // frames completed
};

}  // namespace zabo
