#pragma once
#include <cstddef>
#include <string>

// Text from outside (a server's list) made safe to draw.
namespace Utf8 {
// At most `maxChars` characters of `text`, cut between characters, never inside one; bytes that
// are not UTF-8 (and control characters) are left out.
std::string prefix(const std::string& text, size_t maxChars);
}  // namespace Utf8
