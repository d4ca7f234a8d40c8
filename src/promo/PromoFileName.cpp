/*
 * Turns arbitrary list text into cache file names. image() sends the app id, the picture's name
 * and the version through safePart() and joins them with the number and a hash of the address, so
 * the result depends on its arguments alone.
 */
#include "promo/PromoFileName.h"

#include <cstdio>

namespace {
constexpr size_t kMaxPart = 60;

// 32-bit FNV-1a, which relies on unsigned wraparound. Another result would change the names under
// which pictures are already cached.
unsigned fnv(const std::string& text) {
    unsigned h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

bool plain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '_' || c == '.';
}
}  // namespace

std::string PromoFileName::safePart(const std::string& name) {
    std::string out;
    bool changed = name.size() > kMaxPart || name.empty();
    for (unsigned char c : name) {
        if (out.size() == kMaxPart) break;
        if (plain(c)) {
            out += char(c);
        } else {
            out += '_';
            changed = true;
        }
    }
    // no "..", no leading dot (hidden files), whatever was given
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] == '.' && (i == 0 || out[i - 1] == '.')) {
            // Replaced in place, so the next test sees the "_": "../../x" is ".._.._x" by now and
            // becomes "_._.__x".
            out[i] = '_';
            changed = true;
        }
    if (!changed) return out;
    // A dash, eight hex digits and the terminator.
    char tag[10];
    std::snprintf(tag, sizeof tag, "-%08x", fnv(name));
    return out + tag;
}

std::string PromoFileName::image(const std::string& appId, int n, const std::string& name, const std::string& address,
                                 const std::string& version) {
    char tag[10];
    std::snprintf(tag, sizeof tag, "%08x", fnv(address));
    return safePart(appId) + "_" + std::to_string(n) + "_" + safePart(name) + "_v" + safePart(version) + "_" + tag +
           ".png";
}
