/*
 * Gives local time in ticks, either from the system or from a fixed value that advance() moves on.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace {
constexpr int64_t kTicksToUnixEpoch = 621355968000000000LL;
}  // namespace

int64_t Clock::systemTicks() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    using Ticks = duration<int64_t, std::ratio<1, 10000000>>;
    int64_t utc = duration_cast<Ticks>(now.time_since_epoch()).count();
    return kTicksToUnixEpoch + utc + int64_t(local.tm_gmtoff) * 10000000;
}

int64_t Clock::ticks() const { return fixed_ ? fixedTicks_ : systemTicks(); }

int64_t Clock::distinctTicks() {
    int64_t t = ticks();
    // Two readings of 500 come out as 500 and 501; the marker INT64_MIN means nothing was handed
    // out yet.
    if (lastDistinct_ != INT64_MIN && t <= lastDistinct_) t = lastDistinct_ + 1;
    lastDistinct_ = t;
    return t;
}

void Clock::fix(int64_t value) {
    fixed_ = true;
    fixedTicks_ = value;
    carry_ = 0;
    lastDistinct_ = INT64_MIN;
}

void Clock::useSystemTime() {
    fixed_ = false;
    lastDistinct_ = INT64_MIN;
}

void Clock::advance(double seconds) {
    if (!fixed_) return;
    double t = seconds * 1e7 + carry_;
    auto whole = int64_t(t);
    // A step of 1/60 s is 166666.67 ticks: 166666 are added and the fraction waits for the next
    // call, so it is not lost.
    carry_ = t - double(whole);
    fixedTicks_ += whole;
}
