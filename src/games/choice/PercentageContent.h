#pragma once
// The percentage games' number tables and the places of their four round buttons.
#include <array>

namespace PercentageContent {
// Percentage1: "What is smallnum[a]% of bignum[b]?"; the answer is percent[a] x bignum[b].
inline constexpr std::array<float, 9> kSmallNum = {10, 20, 30, 40, 50, 60, 70, 80, 90};
inline constexpr std::array<float, 9> kPercent = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
inline constexpr std::array<float, 9> kBigNum = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
// Percentage1 by practice step: tens of hundreds, free play's tables, fives and odd tens of
// thousands. Every answer stays whole: the percent times the base is a multiple of 100.
struct Percentage1Step {
    std::array<float, 9> smallNum, percent, bigNum;
};
inline constexpr std::array<Percentage1Step, 3> kLadder1 = {{
    {kSmallNum, kPercent, {100, 200, 300, 400, 500, 600, 700, 800, 900}},
    {kSmallNum, kPercent, kBigNum},
    {{5, 15, 25, 35, 45, 55, 65, 75, 95},
     {0.05f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.95f},
     {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}},
}};

// Percentage2: "What percent of largeNumArray[r] is smallNumArray[r]?"; the answer is
// part / whole x 100.
inline constexpr std::array<float, 18> kSmallNumArray = {10, 20, 30, 40, 50, 60, 70, 80, 90,
                                                         100, 10, 20, 20, 30, 30, 70, 20, 16};
inline constexpr std::array<float, 18> kLargeNumArray = {100, 200, 300, 400, 500, 600, 700, 800, 900,
                                                         1000, 50, 50, 80, 60, 120, 500, 500, 800};
// Percentage2 by practice step: parts of 10, 20, 50 and 100 and quarters; free play's rows;
// wholes that are no round number. Every answer is a whole percentage.
struct Percentage2Step {
    std::array<float, 18> part, whole;
};
inline constexpr std::array<Percentage2Step, 3> kLadder2 = {{
    {{1, 2, 5, 10, 1, 1, 3, 5, 10, 15, 2, 5, 25, 10, 20, 50, 3, 4},
     {10, 10, 10, 10, 2, 4, 4, 20, 20, 20, 4, 50, 50, 50, 100, 100, 10, 10}},
    {kSmallNumArray, kLargeNumArray},
    {{9, 18, 12, 21, 14, 39, 45, 66, 72, 36, 63, 150, 91, 27, 48, 35, 96, 13},
     {36, 24, 15, 35, 40, 60, 180, 120, 160, 400, 900, 250, 130, 900, 64, 140, 240, 65}},
}};
// Percentage2's wrong answers are whole percentages from this range.
inline constexpr int kWrongMin = 20;
inline constexpr int kWrongMax = 99;
// In practice its wrong answers are the right one times one of these, half smaller, half larger.
inline constexpr std::array<float, 8> kNearFactors = {0.2f, 0.25f, 0.4f, 0.5f, 1.5f, 2.0f, 2.5f, 4.0f};

// The buttons stand in one row; x of screen positions 0 to 3.
inline constexpr float kRowY = -1.72f;
inline constexpr std::array<float, 4> kXPos1 = {-1.79f, 0.47f, 2.72f, 4.95f};
inline constexpr std::array<float, 4> kXPos2 = {-1.79f, 0.57f, 2.92f, 5.24f};

// Position orders: slot i stands at screen position kOrders[order][i].
inline constexpr std::array<std::array<int, 4>, 3> kOrders = {{{3, 0, 1, 2}, {2, 0, 3, 1}, {2, 0, 1, 3}}};
}  // namespace PercentageContent
