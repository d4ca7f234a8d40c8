#pragma once
#include <cstdint>
#include <string>

// 32-bit RGBA colour, one byte a channel.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
    std::string hex() const;  // "#RRGGBBAA"
    static Color fromHex(const std::string& text);
};
