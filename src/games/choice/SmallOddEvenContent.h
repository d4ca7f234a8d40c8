#pragma once
// Small odd or even: the number range and the places of its five round buttons.
#include <array>

namespace SmallOddEvenContent {
// Every shown number lies in this range, both ends included.
inline constexpr int kLowest = 5;
inline constexpr int kHighest = 89;
// Where the numbers lie by practice step: easier than free play, free play's range, beyond.
// Each range holds at least five numbers of either parity.
struct Range {
    int lo, hi;
};
inline constexpr std::array<Range, 3> kLadder = {{{1, 20}, {kLowest, kHighest}, {100, 999}}};

// The five button places (x, y).
inline constexpr std::array<float, 5> kXPos = {-1.85f, -0.11f, 1.55f, 3.26f, 4.98f};
inline constexpr std::array<float, 5> kYPos = {1.02f, 0.39f, 1.02f, 0.39f, 1.02f};

// Layouts: the place of buttons 0 to 4.
inline constexpr std::array<std::array<int, 5>, 6> kLayouts = {{
    {3, 0, 1, 2, 4},
    {2, 0, 3, 1, 4},
    {2, 0, 1, 4, 3},
    {2, 0, 1, 3, 4},
    {3, 0, 4, 2, 1},
    {4, 3, 1, 2, 0},
}};
}  // namespace SmallOddEvenContent
