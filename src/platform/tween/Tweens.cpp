/*
 * Moves values over time: the static shorthands wrap a target in closures, and Add stores it as a
 * tween in the engine's set. The engine's time service then calls Advance each time it runs, which
 * reads the start value once the delay is over, applies eased progress and finishes through
 * Complete. Killed and completed tweens are only flagged at first; the sweep at the end of Advance
 * drops them.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <map>

#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace zabo {

Tween& Tween::Delay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
  onComplete_ = std::move(done);
  return *this;
}

void Tween::Complete() {
  if (!IsActive()) return;
  if (!target_.alive()) {
    killed_ = true;
    return;
  }
  // Completing during the delay still has to read the start value first, as the closures that
  // blend from it would otherwise use a zero or default start.
  if (!started_) target_.begin();
  started_ = true;
  target_.apply(1);
  // Set before the callback runs, so a callback that calls Complete on this same tween returns at
  // once instead of recursing.
  completed_ = true;
  if (onComplete_) Engine::Guard("a tween's completion", onComplete_);
}

void Tween::Advance(float seconds) {
  if (!IsActive()) return;
  if (!target_.alive()) {
    killed_ = true;
    return;
  }
  elapsed_ += seconds;
  if (elapsed_ < delay_) return;
  if (!started_) {
    started_ = true;
    target_.begin();
  }
  // With a delay of 0.25 and a duration of 1, an elapsed time of 0.75 gives t = 0.5. A zero
  // duration gives 1, which finishes the tween on its first step after the delay and avoids
  // dividing by zero.
  const float t = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 1;
  if (t >= 1) {
    Complete();
    return;
  }
  target_.apply(Evaluate(ease_, t));
}

// The map holds weak pointers, and the lambda given to the engine holds the owning one. Entries
// whose set has gone are erased on each call, and the serial number keeps the sets of different
// engines apart.
Tweens& Tweens::Of(Engine& engine) {
  // One set per engine run; the engine's time service keeps it alive as long as the engine.
  static std::map<std::uint64_t, std::weak_ptr<Tweens>> all;
  std::erase_if(all, [](const auto& entry) { return entry.second.expired(); });
  if (auto it = all.find(engine.Serial()); it != all.end())
    if (auto existing = it->second.lock()) return *existing;
  auto tweens = std::make_shared<Tweens>();
  all[engine.Serial()] = tweens;
  engine.AddTimeService([tweens](const Time& time) { tweens->Advance(time); });
  return *tweens;
}

void Tweens::Init() {
  Of(Engine::Current()).KillAll();
}

Tween& Tweens::Add(Tween::Target target, float duration) {
  // The reference returned stays good only while a list holds the tween, so chain the setup at
  // once and do not store it.
  auto tween = std::shared_ptr<Tween>(new Tween(std::move(target), std::max(0.0f, duration)));
  (advancing_ ? incoming_ : tweens_).push_back(tween);
  return *tween;
}

void Tweens::Advance(const Time& time) {
  advancing_ = true;
  // Completion callbacks may add tweens (they wait in incoming_) or kill any.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // This reference and the index survive callbacks because nothing is added to or erased from
    // tweens_ until the loop is over.
    Tween& tween = *tweens_[i];
    tween.Advance(tween.unscaled_ ? time.unscaledDeltaTime : time.deltaTime);
  }
  advancing_ = false;
  std::erase_if(tweens_, [](const auto& t) { return !t->IsActive(); });
  // Tweens added by callbacks join here and get their first step in the next Advance.
  for (auto& t : incoming_) tweens_.push_back(std::move(t));
  incoming_.clear();
}

// Only marks the tweens, which makes it usable from a completion callback in the middle of
// Advance. Finished ones are not counted.
int Tweens::Kill(const SceneObject& object) {
  int count = 0;
  for (auto* list : {&tweens_, &incoming_})
    for (auto& t : *list)
      if (t->IsActive() && t->target_.object.Get() == &object) {
        t->Kill();
        ++count;
      }
  return count;
}

void Tweens::KillAll() {
  for (auto& t : tweens_) t->Kill();
  for (auto& t : incoming_) t->Kill();
}

int Tweens::ActiveCount() const {
  int n = 0;
  for (auto& t : tweens_) n += t->IsActive();
  for (auto& t : incoming_) n += t->IsActive();
  return n;
}

namespace {

// A tween of a target's alpha, alive while the target is.
template <class T>
Tween::Target FadeTarget(T& target, float to) {
  Ref<T> ref(&target);
  // Shared between the two closures below: begin writes the start value and apply reads it on
  // every step.
  auto from = std::make_shared<float>();
  return {Ref<SceneObject>(&target.Object()), [ref] { return static_cast<bool>(ref); },
          [ref, from] { *from = ref->Alpha(); },
          [ref, from, to](float k) { ref->Alpha(*from + (to - *from) * k); }};
}

}  // namespace

Tween& Tweens::Scale(SceneObject& object, Vec3 to, float duration) {
  Ref<SceneObject> ref(&object);
  auto from = std::make_shared<Vec3>();
  return Of(object.GetEngine())
      .Add({ref, [ref] { return static_cast<bool>(ref); },
            [ref, from] { *from = ref->LocalScale(); },
            [ref, from, to](float k) { ref->LocalScale(*from + (to - *from) * k); }},
           duration);
}

Tween& Tweens::Move(SceneObject& object, Vec3 to, float duration) {
  Ref<SceneObject> ref(&object);
  auto from = std::make_shared<Vec3>();
  return Of(object.GetEngine())
      .Add({ref, [ref] { return static_cast<bool>(ref); }, [ref, from] { *from = ref->Position(); },
            [ref, from, to](float k) { ref->Position(*from + (to - *from) * k); }},
           duration);
}

Tween& Tweens::Fade(SpriteRenderer& sprite, float to, float duration) {
  return Of(sprite.GetEngine()).Add(FadeTarget(sprite, to), duration);
}

Tween& Tweens::Fade(Graphic& graphic, float to, float duration) {
  return Of(graphic.GetEngine()).Add(FadeTarget(graphic, to), duration);
}

Tween& Tweens::Fade(CanvasGroup& group, float to, float duration) {
  return Of(group.GetEngine()).Add(FadeTarget(group, to), duration);
}

Tween& Tweens::Value(Component& owner, float from, float to, float duration,
                     std::function<void(float)> apply) {
  // The start value is given by the caller, so begin has nothing to read.
  Ref<Component> ref(&owner);
  return Of(owner.GetEngine())
      .Add({Ref<SceneObject>(&owner.Object()), [ref] { return static_cast<bool>(ref); }, [] {},
            [apply = std::move(apply), from, to](float k) { apply(from + (to - from) * k); }},
           duration);
}

}  // namespace zabo
