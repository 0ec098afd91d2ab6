#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace zabo {

// Resources by path ("Next/1", "Prefabs/UI/Dialog/DialogCanvas"). Each path has a loader that
// makes the resource on first use; the result is cached. Loading an unknown path, or a path as
// another type than it holds, yields null.
class Resources {
 public:
  template <class T>
  void Register(const std::string& path, std::function<std::shared_ptr<T>()> loader) {
    entries_.insert_or_assign(
        path,
        Entry{typeid(T), [loader] { return std::static_pointer_cast<void>(loader()); }, nullptr});
  }
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second.type != typeid(T)) return nullptr;
    Entry& e = it->second;
    if (!e.cached) e.cached = e.loader();  // a loader that yields null is asked again next time
    return std::static_pointer_cast<T>(e.cached);
  }
  bool Has(const std::string& path) const { return entries_.count(path) > 0; }
  // Every path that holds a T, sorted (for tools that go through all of them).
  template <class T>
  std::vector<std::string> PathsOf() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries_)
      if (entry.type == typeid(T)) paths.push_back(path);
    std::sort(paths.begin(), paths.end());
    return paths;
  }
  void Unregister(const std::string& path) { entries_.erase(path); }

 private:
  struct Entry {
    std::type_index type;
    std::function<std::shared_ptr<void>()> loader;
    std::shared_ptr<void> cached;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace zabo
