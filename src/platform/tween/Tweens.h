#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace zabo {

class CanvasGroup;
class Component;
class Engine;
class Graphic;
class SceneObject;
class SpriteRenderer;
struct Time;

// One running tween. Set it up right after creating it, by chaining:
//   Tweens::Scale(object, {5, 5, 1}, 1).Delay(0.25f).SetEase(Ease::OutQuint).Unscaled()
//       .OnComplete([] { ... });
// Its start value is read when its delay is over. It is killed without completing when its
// target is destroyed, or by Kill().
class Tween {
 public:
  Tween& Delay(float seconds);
  Tween& SetEase(Ease ease);
  // Runs on real time, so it goes on while the time scale is 0 (the game frozen at its end).
  Tween& Unscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> done);

  void Kill() { killed_ = true; }
  // Jumps to the end value and completes at once.
  void Complete();
  bool IsActive() const { return !killed_ && !completed_; }
  bool IsCompleted() const { return completed_; }
  float Duration() const { return duration_; }

 public:
  // What a tween drives: whether its target still lives, reading the start value, applying a
  // progress fraction. Tweens::Add takes one for targets of any kind.
  struct Target {
    Ref<SceneObject> object;  // the object the target lives on, for Tweens::Kill(object)
    std::function<bool()> alive;
    std::function<void()> begin;
    std::function<void(float)> apply;
  };

 private:
  friend class Tweens;
  Tween(Target target, float duration) : target_(std::move(target)), duration_(duration) {}
  void Advance(float seconds);

  Target target_;
  float duration_;
  float delay_ = 0;
  float elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  std::function<void()> onComplete_;
};

// The tweens of one engine, advanced in the engine's task phase on scaled or real time.
// Reach it with Tweens::Of(engine); the static shorthands use the current engine.
class Tweens {
 public:
  static Tweens& Of(Engine& engine);
  // Makes sure the current engine's tweens exist and removes every running tween.
  static void Init();

  static Tween& Scale(SceneObject& object, Vec3 to, float duration);
  static Tween& Move(SceneObject& object, Vec3 to, float duration);
  static Tween& Fade(SpriteRenderer& sprite, float toAlpha, float duration);
  static Tween& Fade(Graphic& graphic, float toAlpha, float duration);
  static Tween& Fade(CanvasGroup& group, float toAlpha, float duration);
  // Any value: `apply` gets from..to eased; the tween dies with `owner`.
  static Tween& Value(Component& owner, float from, float to, float duration,
                      std::function<void(float)> apply);

  Tween& Add(Tween::Target target, float duration);
  void Advance(const Time& time);
  // Kills every tween whose target lives on `object`; returns how many.
  int Kill(const SceneObject& object);
  void KillAll();
  int ActiveCount() const;

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> incoming_;  // added while advancing
  bool advancing_ = false;
};

}  // namespace zabo
