/*
 * Keeps diagnostic lines in memory until take() empties them, whether or not they are echoed.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {
std::vector<std::string> kept;
bool echo = true;
constexpr size_t kMaxKept = 10000;
}  // namespace

void Log::line(const std::string& text) {
    if (echo) std::fprintf(stderr, "%s\n", text.c_str());
    // At 10000 lines the oldest 5000 go, so trimming is rare.
    if (kept.size() >= kMaxKept) kept.erase(kept.begin(), kept.begin() + kMaxKept / 2);
    kept.push_back(text);
}

std::vector<std::string> Log::take() {
    std::vector<std::string> out;
    out.swap(kept);
    return out;
}

void Log::setEcho(bool toStderr) { echo = toStderr; }
