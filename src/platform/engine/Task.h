#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include "platform/engine/Coroutine.h"

namespace zabo {

class Component;

// A frame-driven task: a C++20 coroutine that the engine resumes on the main thread. Start it with
// Component::StartTask (it ends when the component is destroyed) or Engine::StartTask. It runs at
// once up to its first co_await. Inside, await:
//   co_await NextFrame{};            the next frame's task phase
//   co_await WaitSeconds{s};         s seconds of scaled time (stands still at time scale 0)
//   co_await WaitSecondsUnscaled{s}; s seconds of real time
//   co_await WaitUntil{predicate};   the first task phase in which predicate() is true
//   co_await otherTask;              until another task has run to its end
class Task {
 public:
  struct promise_type {
    std::function<bool()> ready;  // when set, the task waits until it returns true
    std::exception_ptr error;
    bool done = false;
    std::shared_ptr<bool> finished = std::make_shared<bool>(false);
    std::weak_ptr<Component> owner;  // the task ends when this component is destroyed
    bool owned = false;

    Task get_return_object() {
      return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      done = true;
      *finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

  // Awaiting a task hands it to the scheduler and waits for its end.
  struct Awaiter {
    Task& task;
    std::shared_ptr<bool> finished;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle awaiting);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & { return Awaiter{*this, nullptr}; }
  Awaiter operator co_await() && { return Awaiter{*this, nullptr}; }

 private:
  Handle handle_;
};

namespace detail {
// Every awaitable below suspends with a readiness test stored in the promise.
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

struct NextFrame : detail::WaitBase {
  void await_suspend(Task::Handle h) const;
};
struct WaitSeconds : detail::WaitBase {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  void await_suspend(Task::Handle h) const;
};
struct WaitSecondsUnscaled : detail::WaitBase {
  float seconds;
  explicit WaitSecondsUnscaled(float s) : seconds(s) {}
  void await_suspend(Task::Handle h) const;
};
struct WaitUntil : detail::WaitBase {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  void await_suspend(Task::Handle h) const { h.promise().ready = predicate; }
};

}  // namespace zabo
