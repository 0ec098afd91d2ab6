#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace zabo {

// A synchronous multicast event. Handlers run in the order they were added; a handler may add or
// remove handlers (itself included) while the event is being raised: removed ones that have not
// run yet are skipped, added ones run from the next Raise on.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = int;

  Id Add(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Remove(Id id) {
    for (auto& h : handlers_)
      if (h.id == id) h.removed = true;
    if (raising_ == 0) Compact();
  }
  void Clear() {
    for (auto& h : handlers_) h.removed = true;
    if (raising_ == 0) Compact();
  }
  int Count() const {
    return static_cast<int>(std::count_if(handlers_.begin(), handlers_.end(),
                                          [](const Entry& e) { return !e.removed; }));
  }

  // An exception escaping a handler is logged as an error and ends that handler only.
  void Raise(Args... args) {
    ++raising_;
    struct Done {
      Event* e;
      ~Done() {
        if (--e->raising_ == 0) e->Compact();
      }
    } done{this};
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].removed) continue;
      Handler h = handlers_[i].handler;  // the vector may grow while it runs
      try {
        h(args...);
      } catch (const std::exception& e) {
        Log::Error(std::string("Exception in an event handler: ") + e.what());
      } catch (...) {
        Log::Error("Exception of unknown type in an event handler");
      }
    }
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
    bool removed = false;
  };
  void Compact() {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [](const Entry& e) { return e.removed; }),
                    handlers_.end());
  }
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
  int raising_ = 0;
};

}  // namespace zabo
