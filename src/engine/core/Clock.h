#pragma once
#include <cstdint>

// Local date-time as 100-ns ticks since the start of year 1, one per world. Real time by default;
// tests and the driver fix it, and then only that world's virtual time moves it on.
class Clock {
public:
    int64_t ticks() const;
    // Like ticks(), but never the same reading twice in a row: a reading at or before the last one
    // is moved on to one tick after it. For seeds, so two reseeds in one frame differ.
    int64_t distinctTicks();
    void fix(int64_t ticks);
    void useSystemTime();
    void advance(double seconds);  // no effect on the system clock
    bool isFixed() const { return fixed_; }
    // The machine's local time, as ticks.
    static int64_t systemTicks();

private:
    bool fixed_ = false;
    int64_t fixedTicks_ = 0;
    double carry_ = 0;  // sub-tick remainder of advanced time
    int64_t lastDistinct_ = INT64_MIN;
};
