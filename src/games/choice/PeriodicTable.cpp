#include "games/choice/PeriodicTable.h"

#include "games/choice/PeriodicTableContent.h"

const ContentTable& PeriodicTable::table() { return periodicTableContent(); }

ChoiceValues PeriodicTable::values() const {
    ChoiceValues v;
    v.instruction = "Identify the symbol of the given element.";
    // Down the left column, then up the right one.
    v.layout = {{-0.62f, -1.1f}, {-0.62f, -2.57f}, {3.75f, -2.57f}, {3.75f, -1.1f}};
    v.labelColumn = 1;
    v.labelsColoured = false;
    v.moveTarget = {1.75f, -1.65f};
    v.moveTime = 1.0f;
    // Grows for a second, holds the double size for a second, shrinks back in the third.
    v.returnDelay = 2.0f;
    return v;
}

std::string PeriodicTable::questionText() const { return cell(questionRow, 0); }

bool PeriodicTable::closeTo(int question, int row) const { return cell(row, 1)[0] == cell(question, 1)[0]; }
