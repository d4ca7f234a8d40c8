#pragma once
#include "games/numbers/EquationMatchGame.h"

// Match an addition with the subtraction of the same value.
class AddSubtract : public EquationMatchGame {
public:
    COMPONENT_NAME(AddSubtract)
    AddSubtract();
    static const EquationTable& table();
};
