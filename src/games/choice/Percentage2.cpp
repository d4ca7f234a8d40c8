/*
 * Computes "what percent of n is m" questions from rows of parts and wholes chosen by the practice
 * step. drawQuestion loads the rows and draws one; answerOf turns it into the right percentage,
 * and wrong answers are scaled from that in practice or drawn from a fixed range otherwise.
 */
#include "games/choice/Percentage2.h"

#include <cmath>

#include "engine/core/World.h"
#include "games/choice/PercentageContent.h"

Percentage2::Percentage2()
    : PercentageGame(PercentageContent::kXPos2),
      smallNumArray(PercentageContent::kSmallNumArray),
      largeNumArray(PercentageContent::kLargeNumArray) {}

ChoiceValues Percentage2::values() const { return percentageValues(); }

float Percentage2::answerOf(int row) const {
    // An unknown row or a zero whole gives 0 instead of a bad index or a division by zero.
    if (row < 0 || row >= int(smallNumArray.size()) || largeNumArray[size_t(row)] == 0) return 0;
    return smallNumArray[size_t(row)] / largeNumArray[size_t(row)] * 100.0f;
}

void Percentage2::drawQuestion() {
    const auto& step = PercentageContent::kLadder2[size_t(ladderStep())];
    smallNumArray = step.part;
    largeNumArray = step.whole;
    askedRow = drawRowNotLast(int(smallNumArray.size()));
    questionRow = askedRow;
    const float right = answerOf(askedRow);
    if (practising()) {
        // As many of the near answers below the right one as above, so the smallest is no hint.
        drawAnswers(right, [this, right] {
            const auto& near = PercentageContent::kNearFactors;
            float value = 0;
            do value = right * near[size_t(world().random().range(0, int(near.size()) - 1))];
            while (value > 100);
            return value;
        });
        return;
    }
    drawAnswers(right, [this] {
        return float(world().random().range(PercentageContent::kWrongMin, PercentageContent::kWrongMax));
    });
}

std::string Percentage2::questionText() const {
    return "What percent of " + shortest(largeNumArray[size_t(askedRow)]) + " is " +
           shortest(smallNumArray[size_t(askedRow)]) + "?";
}

std::string Percentage2::answerLabel(float value) const {
    // Working in tenths drops a trailing ".0": 12.5 becomes 125 and reads "12.5%", while 25
    // becomes 250 and reads "25%".
    long tenths = std::lround(value * 10.0f);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(std::labs(tenths % 10));
    return text + "%";
}
