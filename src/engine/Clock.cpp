#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace {
bool fixed = false;
int64_t fixedTicks = 0;
double carry = 0;  // sub-tick remainder of advanced time
constexpr int64_t kTicksToUnixEpoch = 621355968000000000LL;
}  // namespace

int64_t Clock::ticks() {
    if (fixed) return fixedTicks;
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    int64_t micros = duration_cast<microseconds>(now.time_since_epoch()).count();
    int64_t localMicros = micros + int64_t(local.tm_gmtoff) * 1000000;
    return kTicksToUnixEpoch + localMicros * 10;
}

void Clock::fix(int64_t value) {
    fixed = true;
    fixedTicks = value;
    carry = 0;
}

void Clock::useSystemTime() { fixed = false; }

void Clock::advance(double seconds) {
    if (!fixed) return;
    double t = seconds * 1e7 + carry;
    auto whole = int64_t(t);
    carry = t - double(whole);
    fixedTicks += whole;
}

bool Clock::isFixed() { return fixed; }
