#pragma once
#include <array>
#include <vector>

#include "games/numbers/KeypadGame.h"
#include "learning/DifficultyLadder.h"

class tableScript;

// A four-by-five multiplication grid: five column numbers along the top, four row numbers down
// the side, twenty hidden products. The child picks a box and types its product on the keypad.
class Multiplication : public KeypadGame {
public:
    COMPONENT_NAME(Multiplication)
    static constexpr int kColumns = 5, kRows = 4, kBoxes = kColumns * kRows;
    // Cells 1.25 apart, so each box takes a finger; its rows level with the keypad's, and the
    // grid midway between the owl and the keypad.
    static constexpr Vec2 kTableAt{-1.0f, -1.15f};
    static constexpr float kColumnX[kColumns] = {-3.05f, -1.8f, -0.55f, 0.7f, 1.95f};
    static constexpr float kColumnY = 1.5f;
    static constexpr float kRowX = -4.3f;
    static constexpr float kRowY[kRows] = {0.25f, -1.0f, -2.25f, -3.5f};
    static constexpr Vec2 kSymbolAt{-4.3f, 1.55f};
    static constexpr float kWrappedDrop = 0.4f;  // the wrapped instruction's shift down
    // Where the five different column numbers are drawn, by practice step: easier than free play,
    // as ever, beyond (products up to 144).
    struct Range {
        int lo, hi;
    };
    static constexpr Range kLadder[DifficultyLadder::kSteps] = {{1, 6}, {1, 9}, {3, 12}};

    Multiplication();
    void SetupQuestion() override;
    void selectbox(int boxnumber) override;
    void checkNumber() override;
    // The lowest unsolved box becomes the selection.
    void selectNewBox();
    void dump(nlohmann::json& out) const override;

    // Scene values.
    std::vector<Prefab> boxprefab;  // one per box: sprite, Animator "glowing"/"stable", collider, tableScript
    Prefab tablePrefab;             // grid background with the markers "singlebox1" to "singlebox20"
    Prefab textPrefab;              // row and column numbers, the sign
    Prefab answerText;              // a box's product
    Color textcolor{45, 42, 80, 255};   // a revealed product
    Color hidecolor{255, 255, 255, 0};  // a product still hidden
    Color selectColor{255, 214, 90, 255};
    Color defaultColor{255, 255, 255, 255};
    Color textSideColor{80, 60, 160, 255};

    // The question that is up. Box i is row i / 5, column i % 5.
    Ref<GameObject> table, symbol;
    int selectBoxAnswer = 0, oldSelectBox = 0, totalcorrect = 0;
    std::array<int, kColumns> topNum{};
    std::array<int, kRows> botNum{};
    std::array<int, kBoxes> answerNum{};
    std::array<Ref<GameObject>, kBoxes> singleBoxtext, singleBox;
    std::array<Ref<GameObject>, kColumns> textTop;
    std::array<Ref<GameObject>, kRows> textBottom;

protected:
    void onQuestionEnd() override;

private:
    void createBox(int box);
    Ref<GameObject> sideLabel(const std::string& text, Vec2 at);
    tableScript* script(int box) const;
    bool solved(int box) const;
    // Selected: selectColor and "glowing"; otherwise defaultColor and "stable".
    void setSelected(int box, bool selected);
    void setWrap(bool on);
    int boxCount_ = 0;  // boxes actually built; all of them solved ends the question
    float instructionY_ = 0;
    bool wrapMoved_ = false;
};
