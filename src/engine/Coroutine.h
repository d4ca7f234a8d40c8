#pragma once
// The one place that includes the coroutine header, so a port to an older standard library can
// alias the experimental one here.
#include <coroutine>
