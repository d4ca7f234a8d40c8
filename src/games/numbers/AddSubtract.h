#pragma once
#include "games/numbers/EquationMatchGame.h"

// Match an addition with the subtraction of the same value.
class AddSubtract : public EquationMatchGame {
public:
    COMPONENT_NAME(AddSubtract)
    AddSubtract();
    // By practice step: answers up to 12, today's table, two-digit sums and differences that carry.
    static const EquationLadder& ladder();
    static const EquationTable& table() { return ladder()[DifficultyLadder::kStart]; }
};
