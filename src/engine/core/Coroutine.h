#pragma once
// The one place that includes the coroutine header: the browser build's older standard library
// has it only as the experimental one, aliased here.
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
