#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace zabo {

// A service container. Bindings are single instances per container: BindSingle creates its
// object lazily on the first Resolve, BindInstance hands out an object made elsewhere. A scene's
// container has the project-wide one as parent and is discarded with its scene; it lets go of
// its objects in the reverse order of their binding or creation, the newest first, so that a
// service can rely on what it resolved while it was made.
class Container {
 public:
  explicit Container(Container* parent = nullptr) : parent_(parent) {}
  ~Container() {
    // The table's own order would follow the hashes of the type names.
    std::vector<Binding*> held;
    for (auto& [type, binding] : bindings_)
      if (binding.instance) held.push_back(&binding);
    std::sort(held.begin(), held.end(),
              [](const Binding* a, const Binding* b) { return a->serial > b->serial; });
    for (Binding* binding : held) binding->instance.reset();
  }
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // Lazily constructs T with `factory`, or with T's default constructor.
  template <class T>
  void BindSingle(std::function<std::shared_ptr<T>(Container&)> factory = nullptr) {
    Binding b;
    if (factory) {
      b.factory = [factory](Container& c) -> std::shared_ptr<void> { return factory(c); };
    } else {
      if constexpr (std::is_default_constructible_v<T>)
        b.factory = [](Container&) -> std::shared_ptr<void> { return std::make_shared<T>(); };
      else
        throw std::logic_error("BindSingle without a factory needs a default constructor");
    }
    bindings_[typeid(T)] = std::move(b);
  }
  // Binds an interface to an implementation made lazily by its default constructor or factory.
  template <class Interface, class Impl>
  void BindSingleAs() {
    bindings_[typeid(Interface)] =
        Binding{[](Container&) -> std::shared_ptr<void> {
                  return std::static_pointer_cast<Interface>(std::make_shared<Impl>());
                },
                nullptr};
  }
  template <class T>
  void BindInstance(std::shared_ptr<T> instance) {
    bindings_[typeid(T)] = Binding{nullptr, std::static_pointer_cast<void>(instance), ++serial_};
  }
  // Binds a reference to an object whose lifetime someone else keeps (a component, say).
  template <class T>
  void BindInstance(T& instance) {
    bindings_[typeid(T)] =
        Binding{nullptr, std::shared_ptr<void>(&instance, [](void*) {}), ++serial_};
  }

  template <class T>
  bool HasBinding() const {
    return bindings_.count(typeid(T)) || (parent_ && parent_->HasBinding<T>());
  }
  // The bound object, created on first use; throws std::runtime_error naming the type when unbound.
  template <class T>
  T& Resolve() {
    if (T* t = TryResolve<T>()) return *t;
    throw std::runtime_error(std::string("No binding for ") + typeid(T).name() +
                             " in the service container");
  }
  template <class T>
  T* TryResolve() {
    auto it = bindings_.find(typeid(T));
    if (it == bindings_.end()) return parent_ ? parent_->TryResolve<T>() : nullptr;
    Binding& b = it->second;
    if (!b.instance) {
      b.instance = b.factory(*this);
      b.serial = ++serial_;
    }
    return static_cast<T*>(b.instance.get());
  }
  template <class T>
  std::shared_ptr<T> ResolveShared() {
    Resolve<T>();
    auto it = bindings_.find(typeid(T));
    if (it == bindings_.end()) return parent_->ResolveShared<T>();
    return std::static_pointer_cast<T>(it->second.instance);
  }

  // Calls `method` on `target` with every parameter resolved from this container; this is how
  // components get their Construct(...) called.
  template <class Target, class... Params>
  void Call(Target& target, void (Target::*method)(Params...)) {
    (target.*method)(Resolve<std::remove_cvref_t<Params>>()...);
  }

  Container* Parent() const { return parent_; }

 private:
  struct Binding {
    std::function<std::shared_ptr<void>(Container&)> factory;
    std::shared_ptr<void> instance;
    std::uint64_t serial = 0;  // when the instance was bound or made
  };
  Container* parent_;
  std::uint64_t serial_ = 0;
  std::unordered_map<std::type_index, Binding> bindings_;
};

// Adds the bindings of one scope (the project, or one scene) to its container.
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace zabo
