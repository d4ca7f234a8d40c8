#pragma once
#include <cstdint>

// Every texture made for drawing gets a number of its own, never reused: a picture that was
// replaced (rasterised bigger, rendered again) differs from the one before even at the same address.
inline uint64_t newTextureId() {
    static uint64_t last = 0;
    return ++last;
}
