/*
 * Supplies the rows for a matching game of products and quotients; the base class does the rest.
 */
#include "games/numbers/MultiDivision.h"

MultiDivision::MultiDivision()
    : EquationMatchGame({"multiply-divide", "multidivision"}, table()) {}

// Both sides of a row must be equal and divide whole, as 2 x 8 and 48 ÷ 3 both give 16. The static
// table outlives the base's reference to it.
const EquationTable& MultiDivision::table() {
    // right column, left column; times is the letter x, the division sign U+00F7.
    static const EquationTable rows = {
        {"6 x 5 =", "60 \u00F7 2 ="},  {"2 x 2 =", "8 \u00F7 2 ="},   {"5 x 5 =", "50 \u00F7 2 ="},
        {"2 x 8 =", "48 \u00F7 3 ="},  {"10 x 1 =", "10 \u00F7 1 ="}, {"3 x 5 =", "30 \u00F7 2 ="},
        {"1 x 1 =", "2 \u00F7 2 ="},   {"7 x 5 =", "70 \u00F7 2 ="},  {"6 x 3 =", "54 \u00F7 3 ="},
        {"4 x 8 =", "96 \u00F7 3 ="},  {"3 x 3 =", "36 \u00F7 4 ="},  {"7 x 3 =", "84 \u00F7 4 ="},
        {"9 x 3 =", "81 \u00F7 3 ="},  {"10 x 3 =", "90 \u00F7 3 ="},
    };
    return rows;
}
