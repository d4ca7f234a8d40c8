#pragma once
// The equation matching games: four equation buttons in a left column and four in a right one,
// shuffled; each left button has one partner on the right with the same value. The child picks
// one button in each column; a pair of equal value flies together, bursts and goes (the drawn
// partner or any other of that value), a wrong pair goes back. Four pairs end the question.
//
// A game gives its equation table (its title, clip and MathEqualTouch key are its registry row's):
//
//   class AddSubtract : public EquationMatchGame {
//   public:
//       COMPONENT_NAME(AddSubtract)
//       AddSubtract() : EquationMatchGame(ladder()) {}
//       static const EquationLadder& ladder();  // free play asks the kStart table
//   };
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/core/Prefab.h"
#include "games/numbers/NumberGame.h"
#include "learning/DifficultyLadder.h"

// One row per equation pair: column 0 is shown in the right column, column 1 in the left.
using EquationTable = std::vector<std::array<std::string, 2>>;
// A table for each practice step: easier than free play, as in free play, beyond.
using EquationLadder = std::array<EquationTable, DifficultyLadder::kSteps>;

class EquationMatchGame : public NumberGame {
public:
    static constexpr int kSlots = 4;
    static constexpr float kLeftX = -1.1f, kRightX = 4.3f;
    static constexpr float kMeetY = -0.31f;      // where a selected button flies
    static constexpr float kFlyTime = 1.5f;
    static constexpr float kEnlarge = 1.2f;      // a selected button's growth
    static constexpr float kBurstWait = 2.0f;    // right pair: burst after this
    static constexpr float kRemoveWait = 1.5f;   // then removed after this
    // The six layouts: slot heights of the left column, then of the right column.
    static const float kLayouts[6][2][kSlots];

    explicit EquationMatchGame(const EquationLadder& ladder);

    void SetupQuestion() override;
    void leftSide(int btnNum) override;
    void rightSide(int btnNum) override;
    // Judges the pair once both columns have a selection: two equations of equal value match,
    // whichever rows they come from.
    void checkCorrectAnswer();
    // The value of an equation label such as "60 ÷ 2 =" (a, an operator +, -, x or ÷, b, "=");
    // nullopt for anything else or a division that does not come out whole.
    static std::optional<int> valueOf(const std::string& equation);
    // A right pair: burst, then removed, then the rest of the layout back.
    Routine backbuttons();
    void dump(nlohmann::json& out) const override;

    // Scene values.
    Prefab btnPrefab;   // equation button: sprite, box collider
    Prefab textprefab;  // its label: one Text
    Color textcolor{45, 42, 80, 255};    // label of an unselected button
    Color answerColor{230, 110, 20, 255};  // label of a selected button

    // The question that is up. Slot i of both columns shows row selectEquation[i].
    std::array<Ref<GameObject>, kSlots> leftBtns, rightBtns, leftBtnstext, rightBtnstext;
    std::array<float, kSlots> leftNumRanY{}, rightNumRanY{};
    bool selectLeft = false, SelectRight = false;
    int answerLeft = 0, answerRight = 0;
    int totalCorrect = kSlots, currentCorrect = 0;
    float tempYscale = 1, tempXscale = 1;
    std::array<int, kSlots> selectEquation{};
    int layout = 0;
    EquationTable Equation;  // the table of the question's ladder step

protected:
    float endWait() const override { return 2.0f; }

private:
    const EquationLadder& ladder_;
    enum class Side { Left, Right };
    void select(Side side, int slot);
    void createButton(Side side, int slot);
    // The equations as the voice reads them after the instruction.
    std::string columnsAsRead() const;
    // Every remaining button shown at its slot; with `looks` also its label colour and scale.
    void restoreLayout(bool looks);
    std::array<Ref<GameObject>, kSlots>& btns(Side side) { return side == Side::Left ? leftBtns : rightBtns; }
    std::array<Ref<GameObject>, kSlots>& texts(Side side) { return side == Side::Left ? leftBtnstext : rightBtnstext; }
    float slotY(Side side, int slot) const;
    std::string labelOf(Side side, int slot) const;  // the equation shown on a slot
};
