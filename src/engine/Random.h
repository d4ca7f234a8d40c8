#pragma once
#include <cstdint>

// The one shared generator. Every game reseeds it from the clock before a question, so a fixed
// clock makes every question reproducible.
namespace Random {
void seed(uint32_t value);
void seedFromClock();      // low 32 bits of Clock::distinctTicks()
int range(int a, int b);   // uniform, both ends included
float value01();           // uniform in [0, 1)
}  // namespace Random
