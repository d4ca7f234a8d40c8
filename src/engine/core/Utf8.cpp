/*
 * Walks a byte string one character at a time, keeping whole, printable UTF-8 characters until the
 * limit is reached. charLength() checks the form of each character, and prefix() decides whether
 * to copy it or skip it.
 */
#include "engine/core/Utf8.h"

namespace {
// The length of the well-formed character starting at `i`, or 0.
size_t charLength(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return (unsigned char)s[k]; };
    unsigned char c = byte(i);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // Strips the length marker from the first byte: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 =
    // 0xE9.
    unsigned long cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // overlong forms, surrogates and values past Unicode are not characters
    static const unsigned long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}
}  // namespace

std::string Utf8::prefix(const std::string& text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < text.size() && chars < maxChars;) {
        size_t n = charLength(text, i);
        if (n == 0) {
            // Skips a single byte, so a good character right after a broken one is still found.
            ++i;
            continue;
        }
        unsigned char c = (unsigned char)text[i];
        if (n > 1 || (c >= 0x20 && c != 0x7F)) {
            out.append(text, i, n);
            ++chars;
        }
        i += n;
    }
    return out;
}
