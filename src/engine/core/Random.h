#pragma once
#include <cstdint>

class Clock;

// A world's generator. Every game reseeds it from the world's clock before a question, so a fixed
// clock makes every question reproducible.
class Random {
public:
    explicit Random(Clock& clock) : clock_(clock) {}
    void seed(uint32_t value);
    void seedFromClock();      // low 32 bits of the clock's distinctTicks()
    int range(int a, int b);   // uniform, both ends included
    float value01();           // uniform in [0, 1)

private:
    uint32_t next();
    Clock& clock_;
    // xoshiro128** : small state, cheap to seed, good enough for games.
    uint32_t s_[4] = {1, 2, 3, 4};
};
