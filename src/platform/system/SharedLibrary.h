#pragma once

#include <string>

namespace zabo {

// A shared library opened while the game runs, when first needed, instead of by the loader
// before main: each one linked the usual way costs start-up time for itself and every library
// it pulls in (libcurl brings some forty). It stays open for the life of the
// process, as the functions taken from it may be called until the end.
class SharedLibrary {
 public:
  explicit SharedLibrary(const std::string& fileName);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool Loaded() const { return handle_ != nullptr; }
  // Why the library or one of its functions could not be had; empty while all is well.
  const std::string& Problem() const { return problem_; }

  // Sets `function` to the library's function `name`, or notes the problem and leaves it null.
  template <typename Function>
  bool Bind(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Find(name));
    return function != nullptr;
  }

 private:
  void* Find(const char* name);

  std::string fileName_;
  void* handle_ = nullptr;
  std::string problem_;
};

}  // namespace zabo
