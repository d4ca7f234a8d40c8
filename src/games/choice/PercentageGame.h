#pragma once
#include <array>
#include <functional>
#include <string>

#include "games/choice/ChoiceGame.h"

// What the two percentage games share: four round buttons in one row, placed through one of three
// position orders, showing four computed answers of which one is right.
class PercentageGame : public ChoiceGame {
public:
    void dump(nlohmann::json& out) const override;

    Prefab circle;  // the answer button: round picture, round touch area, NewTouch

    std::array<float, 4> answerArray{};  // answer value by slot
    std::array<float, 4> xPos{};         // x of screen positions 0 to 3
    std::array<int, 4> ranPlace{};       // slot i stands at xPos[ranPlace[i]]
    int placeOrder = 0;                  // which of the position orders this question uses

    // A number of the question line in its shortest decimal form: 4000, 0.5.
    static std::string shortest(float value);

protected:
    explicit PercentageGame(const std::array<float, 4>& positions) : xPos(positions) {}

    // The values both games share.
    static ChoiceValues percentageValues();

    // Fills answerArray with wrong values from drawWrong() until the four labels differ from each
    // other and from the right one, puts `right` on a drawn slot and draws the position order.
    void drawAnswers(float right, const std::function<float()>& drawWrong);

    // How an answer is written on its button.
    virtual std::string answerLabel(float value) const = 0;

    Vec2 slotPosition(int slot) const override;
    const Prefab& buttonTemplate() const override { return circle; }
    std::string labelText(int slot) const override;

private:
    bool answersReadable(const std::string& right) const;
};
