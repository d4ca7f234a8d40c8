#pragma once
#include <array>

#include "games/sorting/SortingGame.h"
#include "learning/DifficultyLadder.h"

// Odd and even: five number circles; the child taps the three odd (or even) ones, which move down
// into a row of found answers, filled from the left in the order they are found.
class OddEven : public SortingGame {
public:
    COMPONENT_NAME(OddEven)
    static constexpr int kItems = 5;
    // Where the numbers are drawn, by practice step: easier than free play, as ever, beyond.
    // Each range holds at least kItems numbers of either parity.
    struct Range {
        int lo, hi;
    };
    static constexpr Range kLadder[DifficultyLadder::kSteps] = {{1, 20}, {5, 89}, {100, 999}};
    OddEven();
    SortingQuestion drawQuestion() override;

    // This question.
    bool askOdd = true;
    std::array<int, 3> numOddEven{};        // the three right numbers
    std::array<int, kItems> nonOddEven{};   // the number on each circle
    std::array<int, 3> replaceNum{};        // the circles of the right numbers
    std::array<int, kItems> answerArray{};  // 1 where the circle is right
    std::array<int, kItems> ranPlace{};     // screen slot of each circle
};
