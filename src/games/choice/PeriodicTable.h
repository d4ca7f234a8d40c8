#pragma once
#include <array>

#include "games/choice/ChoiceGame.h"

// The name of an element; four symbols; tap the symbol of the named element.
class PeriodicTable : public ChoiceGame {
public:
    COMPONENT_NAME(PeriodicTable)
    PeriodicTable() : ChoiceGame(table()) {}

    // Column 0 the element's name, 1 its symbol; all 118 elements in alphabetical order.
    static const ContentTable& table();
    const ContentTable& stringAnimals = table();
    const std::array<int, kMaxButtons>& ranAnswer = shownRows;

protected:
    ChoiceValues values() const override;
    std::string questionText() const override;
    // Symbols of the same first letter as the right one.
    bool closeTo(int question, int row) const override;
};
