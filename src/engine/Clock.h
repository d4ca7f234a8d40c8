#pragma once
#include <cstdint>

// Local date-time as 100-ns ticks since the start of year 1. Real time by default; tests and the
// driver fix it, and then only the world's virtual time moves it on.
namespace Clock {
int64_t ticks();
// Like ticks(), but never the same reading twice in a row: a reading at or before the last one
// is moved on to one tick after it. For seeds, so two reseeds in one frame differ.
int64_t distinctTicks();
void fix(int64_t ticks);
void useSystemTime();
void advance(double seconds);  // no effect on the system clock
bool isFixed();
}  // namespace Clock
