/*
 * Serves either the system's local time or a fixed count that moves only through fix() and
 * advance(). The state is shared by the whole program, so switching modes affects every reader.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace {
bool fixed = false;
int64_t fixedTicks = 0;
double carry = 0;  // sub-tick remainder of advanced time
int64_t lastDistinct = INT64_MIN;
constexpr int64_t kTicksToUnixEpoch = 621355968000000000LL;
}  // namespace

int64_t Clock::ticks() {
    if (fixed) return fixedTicks;
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    using Ticks = duration<int64_t, std::ratio<1, 10000000>>;
    int64_t utc = duration_cast<Ticks>(now.time_since_epoch()).count();
    // tm_gmtoff is in seconds east of UTC: one hour ahead adds 36000000000 ticks.
    return kTicksToUnixEpoch + utc + int64_t(local.tm_gmtoff) * 10000000;
}

int64_t Clock::distinctTicks() {
    int64_t t = ticks();
    // Three readings at fixed tick 100 give 100, 101 and 102.
    if (lastDistinct != INT64_MIN && t <= lastDistinct) t = lastDistinct + 1;
    lastDistinct = t;
    return t;
}

void Clock::fix(int64_t value) {
    fixed = true;
    fixedTicks = value;
    carry = 0;
    // Forgets the last reading, or a clock set back would keep counting on from the later time.
    lastDistinct = INT64_MIN;
}

void Clock::useSystemTime() {
    fixed = false;
    lastDistinct = INT64_MIN;
}

void Clock::advance(double seconds) {
    if (!fixed) return;
    double t = seconds * 1e7 + carry;
    auto whole = int64_t(t);
    // An advance of 2.5 ticks adds 2 and keeps 0.5, so the next such advance adds 3.
    carry = t - double(whole);
    fixedTicks += whole;
}

bool Clock::isFixed() { return fixed; }
