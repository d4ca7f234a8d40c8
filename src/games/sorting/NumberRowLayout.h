#pragma once
#include <array>

// The zigzag row of five number circles shared by OddEven and InDecrease: slot s stands at
// (kRowX[s], kRowY[s]); a question draws one of the placement orders, whose entry i is the slot
// of circle i.
inline constexpr int kRowSlots = 5;
inline constexpr std::array<float, kRowSlots> kRowX = {-1.85f, -0.11f, 1.55f, 3.26f, 4.98f};
inline constexpr std::array<float, kRowSlots> kRowY = {1.02f, 0.39f, 1.02f, 0.39f, 1.02f};
inline constexpr std::array<std::array<int, kRowSlots>, 6> kRowOrders = {{
    {3, 0, 1, 2, 4},
    {2, 0, 3, 1, 4},
    {2, 0, 1, 4, 3},
    {2, 0, 1, 3, 4},
    {3, 0, 4, 2, 1},
    {4, 3, 1, 2, 0},
}};
