#include "games/sorting/InDecrease.h"

#include <algorithm>
#include <functional>

#include "app/AudioFx.h"
#include "engine/core/World.h"
#include "games/sorting/NumberRowLayout.h"
#include "quiz/GameDecider.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"

namespace {
// The target row: the x of the number row, a zigzag lower down.
constexpr std::array<float, kRowSlots> kTargetY = {-1.84f, -2.47f, -1.84f, -2.47f, -1.84f};
}  // namespace

InDecrease::InDecrease() : SortingGame("InDecrease") {}

Vec2 InDecrease::targetPosition(int i) {
    return i >= 0 && i < kRowSlots ? Vec2{kRowX[size_t(i)], kTargetY[size_t(i)]} : Vec2{};
}

SortingQuestion InDecrease::drawQuestion() {
    SortingQuestion q;
    gametype = world().random().range(0, 5);
    decreasing = gametype == 0 || gametype == 4 || gametype == 5;
    currentCorrect = 0;
    btns = {};

    // Five different numbers of the ladder step's range, in the asked order.
    const Range& r = kLadder[ladderStep()];
    std::vector<int> numbers = pickDistinct(world().random(), numbersFrom(r.lo, r.hi), kItems);
    if (decreasing)
        std::sort(numbers.begin(), numbers.end(), std::greater<int>());
    else
        std::sort(numbers.begin(), numbers.end());
    for (int i = 0; i < kItems; ++i) getNum[size_t(i)] = numbers[size_t(i)];
    q.instruction = std::string("Arrange the numbers in ") + (decreasing ? "decreasing" : "increasing") + " order.";
    ranPlace = kRowOrders[size_t(world().random().range(0, int(kRowOrders.size()) - 1))];

    q.itemCount = kItems;
    q.totalAnswer = kPlacementsToComplete;
    for (int i = 0; i < kItems; ++i) {
        const int slot = ranPlace[size_t(i)];
        q.position[size_t(i)] = {kRowX[size_t(slot)], kRowY[size_t(slot)]};
        q.label[size_t(i)] = std::to_string(getNum[size_t(i)]);
    }
    return q;
}

void InDecrease::buildExtras() {
    for (int i = 0; i < kItems; ++i)
        btns[size_t(i)] = world().instantiate(circleShadow, targetPosition(i), groupObject.get());
}

void InDecrease::checkDistanceBtn(int btnNum) {
    if (btnNum < 0 || btnNum >= kItems) return;
    GameObject* number = btn(btnNum);
    GameObject* target = btns[size_t(btnNum)].get();
    // A placed number is no longer dragged; anything else (a question torn down) is ignored.
    if (!number || !target || !waiting(btnNum)) return;

    const Vec2 at = target->worldPosition();
    const Vec2 dropped = number->worldPosition();
    int overTarget = -1;
    for (int i = 0; i < kItems; ++i)
        if (overTarget < 0 && distance(dropped, targetPosition(i)) < kNearTarget) overTarget = i;
    if (overTarget < 0) {
        // A child trying things out is not told off: the number just goes home.
        world().tweens().move(number, question().position[size_t(btnNum)], kFloatBackSeconds);
        return;
    }
    const bool right = distance(dropped, at) < kSnapDistance;
    // Each number is an item; the answer says which place (1 to 5) it was put on.
    reportAnswer(itemKey() + " " + question().label[size_t(btnNum)],
                 "place " + std::to_string((right ? btnNum : overTarget) + 1), right);
    if (right) {
        ++currentCorrect;
        markFound(btnNum);
        if (gameDecider) gameDecider->characterYes();
        QuestionAnswerAudio::playPositiveAudio(world());
        AudioFx::playCorrectAudio(world());
        target->setActive(false);
        setColliders(number, false);
        setLabelColor(btnNum, answerColor);
        number->setWorldPosition(at);
        ParticleManager::playParticle(world(), "blast", at);
        if (currentCorrect == kPlacementsToComplete) endQuestionSoon();
    } else {
        if (gameDecider) gameDecider->characterNo();
        QuestionAnswerAudio::playNegativeAudio(world());
        AudioFx::playWrongAudio(world());
        number->setWorldPosition(question().position[size_t(btnNum)]);
    }
}
