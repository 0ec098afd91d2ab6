#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace zabo {

// Base of the components that exist once for the whole process. Instance() finds one placed in a
// loaded scene, or creates a holder object "<T> (singleton)" that survives scene loads.
// Main thread only; the lock serialises only the creation of a holder.
template <class T>
class SceneSingleton : public Component {
 public:
  // None after the quit has been signalled to a live component of T.
  static T* Instance() {
    Engine& engine = Engine::Current();
    if (quittingEngine_.load() == engine.Serial()) return nullptr;
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (!instance_) {
      Store(Ref<T>(engine.FindObjectOfType<T>()));
      // With duplicates in the scenes the first one found serves, and nothing is created.
      if (engine.FindObjectsOfType<T>().size() >= 2) return Load();
      if (!instance_) {
        std::lock_guard lock(syncObj_);
        SceneObject& holder = engine.CreateObject(std::string(T::StaticTypeName) + " (singleton)");
        Store(Ref<T>(&holder.AddComponent<T>()));
        engine.DontDestroyOnLoad(holder);
      }
    }
    return Load();
  }

  // Empties the slot; the component itself stays.
  void Destroy() { Store(nullptr); }

 protected:
  SceneSingleton() = default;
  SceneSingleton(const SceneSingleton& other) : Component(other) {}

  void OnApplicationQuit() override { quittingEngine_ = GetEngine().Serial(); }
  // Whether or not this one is the registered instance, the slot is emptied.
  void OnDestroy() override { Store(nullptr); }

 private:
  static void Store(Ref<T> value) {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    instance_ = value;
    std::atomic_thread_fence(std::memory_order_seq_cst);
  }
  static T* Load() {
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return instance_.Get();
  }

  static inline Ref<T> instance_;
  static inline std::mutex syncObj_;
  static inline std::atomic<std::uint64_t> quittingEngine_{0};
};

}  // namespace zabo
