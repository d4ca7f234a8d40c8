/*
 * Supplies the additions and subtractions that the base class draws from, shows and matches.
 */
#include "games/numbers/AddSubtract.h"

AddSubtract::AddSubtract() : EquationMatchGame(table()) {}

// Both sides of a row must have the same value, with blanks between the parts, as in "12 + 5 ="
// and "27 − 10 =", both 17.
const EquationTable& AddSubtract::table() {
    // right column, left column
    static const EquationTable rows = {
        {"1 + 3 =", "4 \u2212 0 ="},    {"2 + 0 =", "4 \u2212 2 ="},    {"5 + 5 =", "15 \u2212 5 ="},   {"8 + 8 =", "24 \u2212 8 ="},
        {"10 + 1 =", "21 \u2212 10 ="}, {"12 + 5 =", "27 \u2212 10 ="}, {"1 + 2 =", "4 \u2212 1 ="},    {"20 + 5 =", "37 \u2212 12 ="},
        {"14 + 5 =", "28 \u2212 9 ="},  {"4 + 8 =", "16 \u2212 4 ="},   {"15 + 7 =", "36 \u2212 14 ="}, {"11 + 9 =", "21 \u2212 1 ="},
        {"10 + 3 =", "26 \u2212 13 ="}, {"16 + 7 =", "24 \u2212 1 ="},  {"5 + 23 =", "30 \u2212 2 ="},
    };
    return rows;
}
