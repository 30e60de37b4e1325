// <coroutine> where the standard library has it; otherwise the older library's
// <experimental/coroutine>, with the names the code uses brought into std (the
// browser build's compiler, clang 14, warns about that library; it builds with
// -Wno-deprecated-experimental-coroutine).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
