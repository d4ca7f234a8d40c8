#pragma once
#include <array>

#include "games/choice/PercentageGame.h"

// "What is the 30% of 4000": four whole numbers, one of them the answer.
class Percentage1 : public PercentageGame {
public:
    COMPONENT_NAME(Percentage1)
    Percentage1();

    // Rebuilt at every question from PercentageContent.
    std::array<float, 9> smallnum{}, percent{}, bignum{};
    int askedPercent = 0;  // index into smallnum/percent of the question (a)
    int askedBase = 0;     // index into bignum of the question (b)

protected:
    ChoiceValues values() const override;
    void drawQuestion() override;
    std::string questionText() const override;
    // Whole numbers, rounded to the nearest.
    std::string answerLabel(float value) const override;
};
