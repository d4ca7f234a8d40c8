#pragma once
// The keypad games: the child types a number on ten number keys, Clear and Enter, and the screen
// shows it. The keypad is built, typed on, cleared, read and locked here; each game builds its
// question around it and judges the number in checkNumber().
#include <array>
#include <string>

#include "engine/ui/Color.h"
#include "engine/core/Prefab.h"
#include "games/numbers/NumberGame.h"

class KeypadGame : public NumberGame {
public:
    static constexpr int kKeys = 10;
    static constexpr int kMaxDigits = 8;  // so the screen always reads as an int

    void addTapNum(int number) override;
    void clearNumber() override;
    // The screen read as a decimal number; 0 when it holds no digits.
    int typedNumber() const;
    std::string screenText() const;

    // Scene values. The key templates carry a CalculatorScript with their calBtn set.
    Prefab numBtn, clearBtn, enterBtn, calcuScreen;
    Prefab numBtntext, clearBtntext, enterBtntext, calcuScreentext;
    Color calbtnColor{45, 42, 80, 255};
    Color CalScreenColor{30, 60, 40, 255};

    // The keypad of the question that is up. Keys 0 to 8 show "1" to "9", key 9 shows "0".
    Ref<GameObject> calNumScreen, calNumScreentext, calClearBtn, calClearBtntext, calEnterBtn, calEnterBtntext;
    std::array<Ref<GameObject>, kKeys> calbtn, calbtntext;
    std::array<float, kKeys> xPost{}, yPost{};
    int numLimit = 0;  // digits typed since the screen was last cleared

    static constexpr Vec2 kClearAt{4.0f, -3.5f}, kEnterAt{6.6f, -3.5f}, kScreenAt{5.3f, 1.45f};

protected:
    // `screenTextAt`: where its screen text sits. Its keys carry its registry row's key.
    explicit KeypadGame(Vec2 screenTextAt);
    // Builds the screen, Clear, Enter and the ten keys under "groupObject".
    void buildKeypad();
    // Clear, Enter and the number keys stop taking presses.
    void lockKeypad();

private:
    GameObject* part(const Prefab& key, const Prefab& label, Vec2 at, Ref<GameObject>& keyRef, Ref<GameObject>& labelRef);
    Vec2 screenTextAt_;
};
