/*
 * Builds a question of five numbered circles, three of the asked parity and two of the other. The
 * constructor lays out the answer row into which SortingGame moves found circles. drawQuestion
 * takes both parities from the ladder step's range, so the size of a number gives no hint.
 */
#include "games/sorting/OddEven.h"

#include "engine/core/World.h"
#include "games/sorting/NumberRowLayout.h"

namespace {
constexpr float kAnswerRowY = -1.52f;
constexpr float kAnswerRowX[3] = {-0.8f, 1.75f, 4.3f};

std::vector<int> withParity(bool odd, int lo, int hi) {
    std::vector<int> out;
    // n % 2 is -1 for a negative odd number, so this test needs lo to be 0 or more.
    for (int n = lo; n <= hi; ++n)
        if ((n % 2 == 1) == odd) out.push_back(n);
    return out;
}
}  // namespace

OddEven::OddEven() : SortingGame("OddEven") {
    for (float x : kAnswerRowX) answerRow.push_back({x, kAnswerRowY});
}

SortingQuestion OddEven::drawQuestion() {
    SortingQuestion q;
    askOdd = world().random().range(0, 5) % 2 == 0;
    q.instruction = askOdd ? "Identify three odd numbers." : "Identify three even numbers.";
    answerArray = {};

    const Range& r = kLadder[ladderStep()];
    std::vector<int> right = pickDistinct(world().random(), withParity(askOdd, r.lo, r.hi), 3);
    std::vector<int> other = pickDistinct(world().random(), withParity(!askOdd, r.lo, r.hi), kItems);
    std::vector<int> circles = pickDistinct(world().random(), numbersFrom(0, kItems - 1), 3);
    // All five circles start with the wrong parity and three are then replaced: circles {3, 0, 4}
    // give answerArray {1, 0, 0, 1, 1}.
    for (int i = 0; i < kItems; ++i) nonOddEven[size_t(i)] = other[size_t(i)];
    for (size_t k = 0; k < 3; ++k) {
        numOddEven[k] = right[k];
        replaceNum[k] = circles[k];
        nonOddEven[size_t(circles[k])] = right[k];
        answerArray[size_t(circles[k])] = 1;
    }
    ranPlace = kRowOrders[size_t(world().random().range(0, int(kRowOrders.size()) - 1))];

    q.itemCount = kItems;
    q.totalAnswer = 3;
    for (int i = 0; i < kItems; ++i) {
        const int slot = ranPlace[size_t(i)];
        q.position[size_t(i)] = {kRowX[size_t(slot)], kRowY[size_t(slot)]};
        q.label[size_t(i)] = std::to_string(nonOddEven[size_t(i)]);
        q.answer[size_t(i)] = answerArray[size_t(i)];
    }
    return q;
}
