/*
 * Computes "what is p% of n" questions from number tables chosen by the practice step.
 * drawQuestion copies the step's tables into members and draws two indices, which questionText
 * later uses to word the question.
 */
#include "games/choice/Percentage1.h"

#include <cmath>

#include "engine/core/World.h"
#include "games/choice/PercentageContent.h"

Percentage1::Percentage1() : PercentageGame(PercentageContent::kXPos1) {}

ChoiceValues Percentage1::values() const { return percentageValues(); }

void Percentage1::drawQuestion() {
    const auto& step = PercentageContent::kLadder1[size_t(ladderStep())];
    smallnum = step.smallNum;
    percent = step.percent;
    bignum = step.bigNum;
    const int last = int(bignum.size()) - 1;
    questionRow = -1;  // no content table: the question is computed
    // Reads the members when called, so after the loop it names the accepted pair. The key holds
    // indices, not values.
    auto asked = [this] { return std::to_string(askedPercent) + " of " + std::to_string(askedBase); };
    do {
        askedPercent = world().random().range(0, last);
        askedBase = world().random().range(0, last);
    } while (askedLast(asked()));
    rememberAsked(asked());
    // In free play, indices 2 and 3 ask for 30% of 4000: 0.3 x 4000 = 1200.
    const float right = percent[size_t(askedPercent)] * bignum[size_t(askedBase)];
    // In practice every answer is a percentage of the same number, so its size tells nothing.
    const bool sameBase = practising();
    drawAnswers(right, [this, last, sameBase] {
        int d = world().random().range(0, last);
        int e = world().random().range(0, last);
        return percent[size_t(d)] * bignum[size_t(sameBase ? askedBase : e)];
    });
}

std::string Percentage1::questionText() const {
    return "What is " + shortest(smallnum[size_t(askedPercent)]) + "% of " + shortest(bignum[size_t(askedBase)]) + "?";
}

// Rounding also removes the small float error left by factors such as 0.15f.
std::string Percentage1::answerLabel(float value) const { return std::to_string(std::lround(value)); }
