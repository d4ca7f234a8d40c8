/*
 * Supplies the fixed word table that Vocabulary::drawQuestion indexes by row: column 0 is the
 * question word, columns 1 to 3 the right buttons.
 */
#pragma once
#include <array>

// Each row: a long word, then three shorter words made from its letters.
using VocabularyRow = std::array<const char*, 4>;
// Each long word needs at least six other rows whose column 1 cannot be spelt from it; with fewer,
// drawQuestion returns no items.
inline constexpr VocabularyRow kVocabularyRows[] = {
    {"beautiful", "Flu", "Blue", "Fuel"},
    {"fascinating", "Fast", "Can", "Gas"},
    {"realistic", "Real", "List", "Site"},
    {"achievement", "Event", "Men", "Ten"},
    {"approximate", "Map", "Team", "Rate"},
    {"industrious", "Dust", "Out", "On"},
    {"strategy", "State", "Test", "Stay"},
    {"courteous", "Court", "Set", "Tour"},
    {"duplicate", "Late", "Date", "Place"},
    {"withdraw", "Width", "Draw", "Raw"},
    {"purchase", "Chase", "Cash", "Car"},
    {"accomplishment", "Ship", "She", "Plant"},
};
inline constexpr int kVocabularyRowCount = int(sizeof(kVocabularyRows) / sizeof(kVocabularyRows[0]));
