#pragma once
#include "games/numbers/EquationMatchGame.h"

// Match a multiplication with the division of the same value.
class MultiDivision : public EquationMatchGame {
public:
    COMPONENT_NAME(MultiDivision)
    MultiDivision();
    // By practice step: twos, fives and tens; today's table; the six to nine times tables.
    static const EquationLadder& ladder();
    static const EquationTable& table() { return ladder()[DifficultyLadder::kStart]; }
};
