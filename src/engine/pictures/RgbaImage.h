#pragma once
#include <vector>

// Decoded pixels: `width` x `height`, rows top to bottom, four bytes per pixel in R, G, B, A order.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};
