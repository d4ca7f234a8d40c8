#pragma once
#include <array>

#include "games/numbers/KeypadGame.h"
#include "learning/DifficultyLadder.h"

// Four numbers with a constant step, read left to right; the last one, on the right, is hidden and
// the child types it on the keypad.
class NextNumberGame : public KeypadGame {
public:
    COMPONENT_NAME(NextNumberGame)
    static constexpr int kNumbers = 4;
    static constexpr float kBoxY = -0.27f;
    static constexpr float kBoxX[kNumbers] = {-1.96f, -0.47f, 1.02f, 2.42f};  // numbers 1 to 4

    // Where the first number and the step are drawn, by practice step: easier than free play
    // (which always plays step 1), as ever, beyond. Falling by three steps stays above zero.
    struct Range {
        int firstLo, firstHi, stepLo, stepHi;
    };
    static constexpr Range kLadder[DifficultyLadder::kSteps] = {
        {30, 99, 2, 9}, {200, 699, 10, 49}, {700, 1499, 50, 99}};

    NextNumberGame();
    void SetupQuestion() override;
    void checkNumber() override;
    void dump(nlohmann::json& out) const override;

    // The four numbers from the first one, the direction draw (even falls, odd rises) and the step.
    static std::array<int, kNumbers> sequence(int first, int direction, int step);
    // Writes a sequence into the boxes, the fourth number hidden.
    void showSequence(int first, int direction, int step);

    // Scene values.
    Prefab btnPrefab;   // a number box
    Prefab textprefab;  // its number
    Prefab& textnumBtn = numBtntext;  // this game's name for the number-key label template
    Color textcolor{45, 42, 80, 255};

    // The question that is up. Boxes 0 to 3 are displayObj1 to displayObj4.
    int topNum = 0;
    std::array<int, kNumbers> numList{};
    Color tempColor;
    std::array<Ref<GameObject>, kNumbers> displayObj, displayObjtext;

private:
    bool answered_ = false;
};
