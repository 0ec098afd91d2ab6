#pragma once

// The coroutine library under its C++20 names. The browser build's libc++ (13) still keeps it
// under <experimental/coroutine>; there, the names the game uses are brought into std.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
