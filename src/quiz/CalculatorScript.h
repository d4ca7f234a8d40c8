#pragma once
#include <string>

#include "engine/core/Component.h"

// A keypad key: a digit, Clear or Enter.
class CalculatorScript : public Component {
public:
    COMPONENT_NAME(CalculatorScript)
    void onPointerDown(Vec2 point) override;
    // A digit, Backspace (Clear) or Enter on the keyboard presses the key that shows it, as a tap
    // on it would: only when a tap there would reach this key.
    bool onKeyDown(Key key) override;
    void dump(nlohmann::json& out) const override;

    int btnNumber = 0;
    std::string calBtn;        // set in the template: "num", "clear" or "enter"
    std::string currenctgame;  // "nextnumbergame" or "multiplication"
};
