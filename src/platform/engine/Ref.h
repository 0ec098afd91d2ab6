#pragma once

#include <cstddef>
#include <memory>

namespace zabo {

// A link to an engine object or component that may outlive its target. It reads as none once the
// target has been destroyed, even while something else still holds the memory. Dereference it
// only within the frame in which it was checked.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const std::shared_ptr<T>& target) : target_(target) {}
  template <class U>
  Ref(const Ref<U>& other) : target_(other.Weak()) {}
  // From a live object; T must derive from the engine's shared base (SceneObject or Component).
  Ref(T* target) {
    if (target) target_ = std::static_pointer_cast<T>(target->shared_from_this());
  }

  T* Get() const {
    auto locked = target_.lock();
    if (!locked || locked->IsDestroyed()) return nullptr;
    return locked.get();
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  const std::weak_ptr<T>& Weak() const { return target_; }
  void Reset() { target_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  std::weak_ptr<T> target_;
};

}  // namespace zabo
