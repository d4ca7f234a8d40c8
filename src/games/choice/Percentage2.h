#pragma once
#include <array>

#include "games/choice/PercentageGame.h"

// "How many percent of 80 is 20?": four percentages, one of them the answer.
class Percentage2 : public PercentageGame {
public:
    COMPONENT_NAME(Percentage2)
    Percentage2();

    // Part and whole of each row; the answer is part / whole x 100.
    std::array<float, 18> smallNumArray{}, largeNumArray{};
    int askedRow = 0;  // the row of the question (r)

    // The right answer of a row, in percent.
    float answerOf(int row) const;

protected:
    ChoiceValues values() const override;
    void drawQuestion() override;
    std::string questionText() const override;
    // Rounded to one decimal place, written shortest, then "%": 25%, 12.5%.
    std::string answerLabel(float value) const override;
};
