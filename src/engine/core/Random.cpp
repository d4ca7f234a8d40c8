#include "engine/core/Random.h"

#include "engine/core/Clock.h"

namespace {
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return uint32_t((z ^ (z >> 31)) >> 16);
}
}  // namespace

uint32_t Random::next() {
    const uint32_t result = rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

void Random::seed(uint32_t value) {
    uint64_t x = value;
    for (auto& word : s_) word = splitmix(x);
}

// The game draw and the question's own draw both reseed in the same frame; distinct readings
// keep the second from replaying the numbers of the first.
void Random::seedFromClock() { seed(uint32_t(uint64_t(clock_.distinctTicks()) & 0xFFFFFFFFu)); }

int Random::range(int a, int b) {
    if (b < a) return a;
    uint64_t span = uint64_t(int64_t(b) - int64_t(a)) + 1;
    // Lemire's multiply-shift, with rejection for an unbiased draw.
    uint64_t m = uint64_t(next()) * span;
    auto low = uint32_t(m);
    if (low < span) {
        auto threshold = uint32_t((0x100000000ULL - span) % span);
        while (low < threshold) {
            m = uint64_t(next()) * span;
            low = uint32_t(m);
        }
    }
    return int(int64_t(a) + int64_t(m >> 32));
}

float Random::value01() { return float(next() >> 8) * (1.0f / 16777216.0f); }
