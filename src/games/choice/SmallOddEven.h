#pragma once
#include <array>
#include <string>

#include "games/choice/ChoiceGame.h"

// Five round buttons with numbers from 5 to 89; tap the smallest (or biggest) odd (or even) one.
// Three numbers have the asked parity, two the other; the right button carries answer number 1.
class SmallOddEven : public ChoiceGame {
public:
    COMPONENT_NAME(SmallOddEven)
    void dump(nlohmann::json& out) const override;

    Prefab circle;  // the answer button: round picture, round touch area, NewTouch

    bool askOdd = true;       // the asked parity
    bool askBiggest = false;  // the asked kind: the biggest, else the smallest
    std::array<int, 3> numOddEven{};  // the three numbers of the asked parity
    std::array<int, 5> nonOddEven{};  // the five numbers shown, by button
    std::array<int, 3> replaceNum{};  // list positions (0 to 3) of the asked numbers
    std::array<int, 5> answerArray{};  // answer number by button: 1 right, 0 wrong
    int ranPlace = 0;  // the layout of this question

    // Builds the list from drawn numbers: `others` (five of the other parity) with asked[j] put at
    // position positions[j]; marks the smallest (or biggest) asked number as the right button.
    void place(const std::array<int, 3>& asked, const std::array<int, 5>& others, const std::array<int, 3>& positions,
               bool biggest);

    // "Identify the smallest odd number." and the like.
    static std::string instructionFor(bool biggest, bool odd);

protected:
    ChoiceValues values() const override;
    void drawQuestion() override;
    std::string instructionText() const override;
    int answerNumber(int slot) const override;
    Vec2 slotPosition(int slot) const override;
    const Prefab& buttonTemplate() const override { return circle; }
    std::string labelText(int slot) const override;
    void onRightPick(int btnNum) override;
};
