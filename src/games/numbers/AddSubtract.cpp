/*
 * Supplies the matching game with rows that pair an addition with a subtraction of the same value.
 */
#include "games/numbers/AddSubtract.h"

AddSubtract::AddSubtract() : EquationMatchGame({"add-subtract", "addsubtract"}, table()) {}

// Keep the spaces in "1 + 3 =": valueOf() splits a cell at them, and a cell it can't read never
// matches.
const EquationTable& AddSubtract::table() {
    // right column, left column
    static const EquationTable rows = {
        {"1 + 3 =", "4 - 0 ="},    {"2 + 0 =", "4 - 2 ="},    {"5 + 5 =", "15 - 5 ="},   {"8 + 8 =", "24 - 8 ="},
        {"10 + 1 =", "21 - 10 ="}, {"12 + 5 =", "27 - 10 ="}, {"1 + 2 =", "4 - 1 ="},    {"20 + 5 =", "37 - 12 ="},
        {"14 + 5 =", "28 - 9 ="},  {"4 + 8 =", "16 - 4 ="},   {"15 + 7 =", "36 - 14 ="}, {"11 + 9 =", "21 - 1 ="},
        {"10 + 3 =", "26 - 13 ="}, {"16 + 7 =", "24 - 1 ="},  {"5 + 23 =", "30 - 2 ="},
    };
    return rows;
}
