#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zabo {

class Engine;

// The line a run prints when it ends: "frames=N scene=NAME" from the engine, then the parts the
// game adds ("key=value ..."), in the order they were added. Tools read it, some by place.
class RunSummary {
 public:
  explicit RunSummary(const Engine& engine) : engine_(&engine) {}

  // A part that has nothing to say returns an empty text and is left out.
  void Add(std::function<std::string()> part) { parts_.push_back(std::move(part)); }
  // Read before the engine shuts down: the parts look at the scene.
  std::string Line() const;

 private:
  const Engine* engine_;
  std::vector<std::function<std::string()>> parts_;
};

}  // namespace zabo
