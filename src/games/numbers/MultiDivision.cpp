#include "games/numbers/MultiDivision.h"

MultiDivision::MultiDivision() : EquationMatchGame(ladder()) {}

const EquationLadder& MultiDivision::ladder() {
    // right column, left column; times is the letter x, the division sign U+00F7.
    // Only free play's table so far; the other steps repeat it.
    static const EquationTable rows = {
        {"6 \u00D7 5 =", "60 \u00F7 2 ="},  {"2 \u00D7 2 =", "8 \u00F7 2 ="},   {"5 \u00D7 5 =", "50 \u00F7 2 ="},
        {"2 \u00D7 8 =", "48 \u00F7 3 ="},  {"10 \u00D7 1 =", "10 \u00F7 1 ="}, {"3 \u00D7 5 =", "30 \u00F7 2 ="},
        {"1 \u00D7 1 =", "2 \u00F7 2 ="},   {"7 \u00D7 5 =", "70 \u00F7 2 ="},  {"6 \u00D7 3 =", "54 \u00F7 3 ="},
        {"4 \u00D7 8 =", "96 \u00F7 3 ="},  {"3 \u00D7 3 =", "36 \u00F7 4 ="},  {"7 \u00D7 3 =", "84 \u00F7 4 ="},
        {"9 \u00D7 3 =", "81 \u00F7 3 ="},  {"10 \u00D7 3 =", "90 \u00F7 3 ="},
    };
    static const EquationLadder steps = {rows, rows, rows};
    return steps;
}
