/*
 * Converts colours to and from hex text.
 */
#include "engine/ui/Color.h"

#include <cstdio>

std::string Color::hex() const {
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", r, g, b, a);
    return buf;
}

Color Color::fromHex(const std::string& text) {
    unsigned v[4] = {255, 255, 255, 255};
    const char* s = text.c_str();
    if (*s == '#') ++s;
    int n = std::sscanf(s, "%2x%2x%2x%2x", &v[0], &v[1], &v[2], &v[3]);
    // Three pairs suffice: "#FF8000" keeps alpha 255. With fewer, the result is opaque white.
    if (n < 3) return {};
    return {uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3])};
}
