/*
 * Owns the suspended coroutine handles and resumes them in passes. A new task runs at once to its
 * first suspension, where the awaitable stores a readiness test in the promise; Advance then polls
 * that test and steps the task when it passes. A task that ends is destroyed inside Step, so its
 * handle must not be used after Step returns false.
 */
#include "platform/engine/TaskScheduler.h"

#include <string>

#include "platform/Log.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

namespace zabo {

void TaskScheduler::Start(Task task, Component* owner) {
  Task::Handle h = task.Release();
  if (!h) return;
  if (owner) {
    h.promise().owner = std::static_pointer_cast<Component>(owner->shared_from_this());
    h.promise().owned = true;
  }
  // A task started while Advance runs waits in incoming_, so the loop does not visit it in the
  // same pass.
  if (Step(h)) (advancing_ ? incoming_ : tasks_).push_back(h);
}

void TaskScheduler::StartChild(Task::Handle child, const Task::promise_type& parent) {
  // Sharing the owner ends both tasks when it is destroyed, so the awaiting one is not left
  // polling a child that is gone.
  child.promise().owner = parent.owner;
  child.promise().owned = parent.owned;
  if (Step(child)) (advancing_ ? incoming_ : tasks_).push_back(child);
}

bool TaskScheduler::OwnerGone(const Task::Handle& h) const {
  const auto& p = h.promise();
  // An unowned task and one whose owner has expired both lock to null; this flag tells them apart.
  if (!p.owned) return false;
  auto owner = p.owner.lock();
  return !owner || owner->IsDestroyed();
}

bool TaskScheduler::Step(Task::Handle h) {
  // Cleared before resuming, because the next co_await stores its own test during resume(). A task
  // that suspends without one counts as ready in the next pass.
  h.promise().ready = nullptr;
  h.resume();
  if (!h.done()) return true;
  if (auto error = h.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a task: ") + e.what());
    } catch (...) {
      Log::Error("Exception of unknown type in a task");
    }
  }
  h.destroy();
  return false;
}

void TaskScheduler::Advance() {
  advancing_ = true;
  std::vector<Task::Handle> keep;
  keep.reserve(tasks_.size());
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task::Handle h = tasks_[i];
    // Checked before the test, since a predicate may use the destroyed owner.
    if (OwnerGone(h)) {
      h.destroy();
      continue;
    }
    bool ready = true;
    if (auto& test = h.promise().ready) {
      try {
        ready = test();
      } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a task's wait: ") + e.what());
        h.destroy();
        continue;
      }
    }
    if (!ready || Step(h)) keep.push_back(h);
  }
  tasks_ = std::move(keep);
  tasks_.insert(tasks_.end(), incoming_.begin(), incoming_.end());
  incoming_.clear();
  advancing_ = false;
}

void TaskScheduler::Clear() {
  for (auto h : tasks_) h.destroy();
  for (auto h : incoming_) h.destroy();
  tasks_.clear();
  incoming_.clear();
}

// The awaitables read the clock of the engine that is running.

void NextFrame::await_suspend(Task::Handle h) const {
  Engine& engine = Engine::Current();
  const long long frame = engine.GetTime().frameCount;
  // Suspended at frameCount 41, the test stays false until the count reaches 42.
  h.promise().ready = [&engine, frame] { return engine.GetTime().frameCount > frame; };
}

void WaitSeconds::await_suspend(Task::Handle h) const {
  Engine& engine = Engine::Current();
  // The deadline is fixed at suspension: at time 10, waiting 0.5 passes on the first poll at 10.5
  // or later. A wait of 0 still suspends until the next poll.
  const double until = engine.GetTime().time + seconds;
  h.promise().ready = [&engine, until] { return engine.GetTime().time >= until; };
}

void WaitSecondsUnscaled::await_suspend(Task::Handle h) const {
  Engine& engine = Engine::Current();
  const double until = engine.GetTime().unscaledTime + seconds;
  h.promise().ready = [&engine, until] { return engine.GetTime().unscaledTime >= until; };
}

void Task::Awaiter::await_suspend(Handle awaiting) {
  Handle child = task.Release();
  if (!child) return;  // resumes in the next task phase
  // Copied first, because StartChild may run the child to its end and destroy its promise; the
  // shared flag outlives it.
  auto finished = child.promise().finished;
  awaiting.promise().ready = [finished] { return *finished; };
  Engine::Current().Tasks().StartChild(child, awaiting.promise());
}

}  // namespace zabo
