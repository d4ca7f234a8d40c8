#include "games/sorting/Factors.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace {
const float kSlotX[Factors::kItems] = {2.43f, 4.2f, 2.43f, 4.2f, 2.43f, 4.2f};
const float kSlotY[Factors::kItems] = {0.97f, 0.97f, -0.69f, -0.69f, -2.37f, -2.37f};
// Each row is a permutation of the slots 0 to 5, so no two circles share a place. With the first
// row, circle 0 takes slot 3, at (4.2, -0.69).
const int kOrders[6][Factors::kItems] = {
    {3, 0, 1, 5, 2, 4}, {2, 0, 3, 1, 5, 4}, {2, 0, 1, 5, 4, 3},
    {5, 2, 0, 1, 3, 4}, {3, 0, 4, 2, 5, 1}, {4, 3, 5, 1, 2, 0},
};
constexpr Vec2 kNumberCircleAt{-0.8f, -0.52f};
}  // namespace

Factors::Factors() : SortingGame("Factors") {}

SortingQuestion Factors::drawQuestion() {
    SortingQuestion q;
    q.instruction = "Tap the factors of the number shown.";
    const Range& r = kLadder[ladderStep()];
    do number = world().random().range(r.lo, r.hi);
    while (askedLast(std::to_string(number)));
    rememberAsked(std::to_string(number));
    q.readAlso = std::to_string(number);
    NumberList.clear();
    for (int i = 1; i <= number; ++i)
        if (number % i == 0) NumberList.push_back(i);
    numFactors = int(NumberList.size());
    answerArray = {};

    // Wrong numbers: six different numbers from 20 to 49, none of them a factor; in practice from
    // 2 up to the number, where its factors are, so a small number is no sign of a right one.
    std::vector<int> notFactors;
    const bool amongFactors = practising();
    for (int n = amongFactors ? 2 : 20; n <= (amongFactors ? number - 1 : 49); ++n)
        if (std::find(NumberList.begin(), NumberList.end(), n) == NumberList.end()) notFactors.push_back(n);
    std::vector<int> wrong = pickDistinct(world().random(), notFactors, kItems);
    for (int i = 0; i < kItems; ++i) randomNum[size_t(i)] = i < int(wrong.size()) ? wrong[size_t(i)] : 0;
    const int order = world().random().range(0, 5);
    for (int i = 0; i < kItems; ++i) ranPlace[size_t(i)] = kOrders[order][i];
    const std::vector<int> circles = pickDistinct(world().random(), numbersFrom(0, kItems - 1), 3);  // c, a, b

    // A prime shows 1 and itself (two right circles), a prime's square its three factors, any
    // other number three of its factors.
    std::vector<int> right;
    if (numFactors <= 3)
        right = NumberList;
    else
        for (int index : pickDistinct(world().random(), numbersFrom(0, numFactors - 1), 3)) right.push_back(NumberList[size_t(index)]);
    for (size_t k = 0; k < right.size() && k < circles.size(); ++k) {
        randomNum[size_t(circles[k])] = right[k];
        answerArray[size_t(circles[k])] = 1;
    }

    q.itemCount = kItems;
    q.totalAnswer = int(std::min(right.size(), circles.size()));
    for (int i = 0; i < kItems; ++i) {
        const int slot = ranPlace[size_t(i)];
        q.position[size_t(i)] = {kSlotX[slot], kSlotY[slot]};
        q.label[size_t(i)] = std::to_string(randomNum[size_t(i)]);
        q.answer[size_t(i)] = answerArray[size_t(i)];
    }
    return q;
}

void Factors::buildExtras() {
    quesImage = world().instantiate(questionImage, kNumberCircleAt, groupObject.get());
    // Made without a parent and attached below: to the number circle, or to the question's root if
    // that circle is missing.
    quesImagetext = world().instantiate(questionImagetext, kNumberCircleAt);
    if (GameObject* label = quesImagetext.get()) {
        if (auto* text = label->get<Text>()) text->text = std::to_string(number);
        label->setParent(quesImage.get() ? quesImage.get() : groupObject.get());
    }
}
