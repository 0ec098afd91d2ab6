/*
 * Delivers values to handlers and ties each registration to a copyable token. Copies of a
 * Subscription share one Disposer, so disposing any copy removes the handler for them all. The
 * removal first checks the Subject's alive_ flag and does nothing once the Subject is gone.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Event.h"

namespace zabo {

// A subscription; Dispose() (or destruction of the last copy) removes the handler.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> dispose)
      : dispose_(std::make_shared<Disposer>(std::move(dispose))) {}
  void Dispose() {
    if (dispose_) dispose_->Run();
    dispose_.reset();
  }

 private:
  struct Disposer {
    explicit Disposer(std::function<void()> f) : f(std::move(f)) {}
    ~Disposer() { Run(); }
    void Run() {
      // Emptying f before the call means that a nested or repeated Run, or the destructor after
      // Dispose, finds nothing left to call.
      if (f) std::exchange(f, nullptr)();
    }
    std::function<void()> f;
  };
  std::shared_ptr<Disposer> dispose_;
};

template <class T>
class Subject;

// The subscribe-only side of a Subject.
template <class T>
class Observable {
 public:
  explicit Observable(Subject<T>& subject) : subject_(&subject) {}
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) const {
    return subject_->Subscribe(std::move(onNext));
  }

 private:
  // Not owned: the Subject must still exist when Subscribe is called.
  Subject<T>* subject_;
};

// A publisher of values: OnNext delivers a value to every current subscriber, synchronously.
template <class T>
class Subject {
 public:
  Subject() : alive_(std::make_shared<bool>(true)) {}
  // Cleared before event_ is destroyed, so a Subscription that a handler holds does not call
  // Remove on it during that destruction.
  ~Subject() { *alive_ = false; }
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) { event_.Raise(value); }
  [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext) {
    const auto id = event_.Add(std::move(onNext));
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, id, alive] {
      if (auto a = alive.lock(); a && *a) event_.Remove(id);
    });
  }
  Observable<T> AsObservable() { return Observable<T>(*this); }
  int SubscriberCount() const { return event_.Count(); }

 private:
  Event<const T&> event_;
  std::shared_ptr<bool> alive_;
};

}  // namespace zabo
