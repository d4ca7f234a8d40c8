#pragma once
#include <array>
#include <vector>

#include "games/sorting/SortingGame.h"
#include "learning/DifficultyLadder.h"

// Factors: a number from 20 to 49 in a big circle on the left, six numbered circles on the right;
// the child taps the two or three that divide it.
class Factors : public SortingGame {
public:
    COMPONENT_NAME(Factors)
    static constexpr int kItems = 6;
    // Where the number is drawn, by practice step: easier than free play (step 1), as ever,
    // beyond. From 10 up, a number has at least six non-factors below it for the wrong circles.
    struct Range {
        int lo, hi;
    };
    static constexpr Range kLadder[DifficultyLadder::kSteps] = {{10, 29}, {20, 49}, {50, 99}};
    Factors();
    SortingQuestion drawQuestion() override;

    // Scene values: the circles' label template and the number circle with its label.
    Prefab circletext;
    Prefab questionImage;
    Prefab questionImagetext;

    // This question.
    int number = 0;               // the number whose factors are asked
    std::vector<int> NumberList;  // its factors, ascending
    int numFactors = 0;
    std::array<int, kItems> randomNum{};    // the number on each circle
    std::array<int, kItems> answerArray{};  // 1 where the circle is right
    std::array<int, kItems> ranPlace{};     // screen slot of each circle
    Ref<GameObject> quesImage, quesImagetext;

protected:
    const Prefab& labelTemplate() const override { return circletext; }
    void buildExtras() override;
};
