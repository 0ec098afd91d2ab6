#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Task.h"

namespace zabo {

class Component;

// Runs the frame-driven tasks: each frame's task phase resumes every task whose wait is over.
// A task whose owner has been destroyed is ended without being resumed again.
class TaskScheduler {
 public:
  TaskScheduler() = default;
  ~TaskScheduler() { Clear(); }
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the task up to its first suspension; owner may be null for an unowned task.
  void Start(Task task, Component* owner);
  // Adopts a task awaited by another one (same owner as the awaiting task).
  void StartChild(Task::Handle child, const Task::promise_type& parent);
  void Advance();
  void Clear();
  int Count() const { return static_cast<int>(tasks_.size()); }

 private:
  bool OwnerGone(const Task::Handle& h) const;
  // Resumes once; returns false when the task has ended (and destroys it).
  bool Step(Task::Handle h);
  std::vector<Task::Handle> tasks_;
  std::vector<Task::Handle> incoming_;
  bool advancing_ = false;
};

}  // namespace zabo
