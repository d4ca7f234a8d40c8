#pragma once
#include <array>

#include "games/sorting/SortingGame.h"
#include "learning/DifficultyLadder.h"

// Increase and decrease: five numbers in a zigzag row at the top are dragged onto the five target
// circles below in increasing (or decreasing) order. A number dropped within 0.5 of its own
// target snaps into it; dropped on another target circle it is wrong and jumps back. Let go
// anywhere else (or only tapped) it is no answer at all: it floats back to its place without a
// word. Four placements complete the question; the fifth number can still be placed meanwhile.
class InDecrease : public SortingGame {
public:
    COMPONENT_NAME(InDecrease)
    static constexpr int kItems = 5;
    // Where the five different numbers are drawn, by practice step: easier than free play, as
    // ever, beyond.
    struct Range {
        int lo, hi;
    };
    static constexpr Range kLadder[DifficultyLadder::kSteps] = {{0, 20}, {0, 99}, {100, 999}};
    static constexpr int kPlacementsToComplete = 4;
    static constexpr float kSnapDistance = 0.5f;
    // A drop counts as an answer only with the number's centre over a target circle.
    static constexpr float kNearTarget = 0.8f;
    static constexpr float kFloatBackSeconds = 0.3f;
    InDecrease();
    SortingQuestion drawQuestion() override;
    // A dragged number was let go (NumbersDragScript).
    void checkDistanceBtn(int btnNum) override;

    // Scene value: the target circle.
    Prefab circleShadow;

    // This question. Number i belongs on target circle i.
    int gametype = 0;
    bool decreasing = false;
    std::array<int, kItems> getNum{};
    std::array<int, kItems> ranPlace{};  // start slot of each number
    int currentCorrect = 0;
    std::array<Ref<GameObject>, kItems> btns;  // the target circles
    static Vec2 targetPosition(int i);

protected:
    void buildExtras() override;
};
