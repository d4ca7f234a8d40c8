#pragma once
#include <array>
#include <string>

#include "games/sorting/SortingGame.h"

// A row of a group table: the name shown on a button and the group it belongs to.
struct GroupRow {
    const char* name;
    const char* group;
};

// The two twins that ask for the members of one group (animals, foods): six buttons in two
// columns, two or three of them from the asked group. A game gives its table and its texts.
class GroupSortingGame : public SortingGame {
public:
    static constexpr int kItems = 6;
    static const std::array<Vec2, kItems>& buttonPositions();

    SortingQuestion drawQuestion() override;

    // The table, built into the game: `stringAnimals` rows of (name, group).
    const GroupRow* stringAnimals = nullptr;
    int rowCount = 0;

    // This question, by item index.
    std::string group;                        // the asked group
    std::array<int, kItems> ranAnswer{};      // table row shown on each item
    std::array<int, kItems> numAnswer{};      // 1 where the item is right
    std::array<int, kItems> pickNumAnswer{};  // rows drawn as right answers
    std::array<int, kItems> placeRandom{};    // items that receive them

protected:
    GroupSortingGame(const std::string& game, const GroupRow* rows, int count);
    virtual std::string instructionFor(const std::string& asked) const = 0;

private:
    // Free play draws the group; a child in practice gets the group the schedule chooses.
    std::string drawnGroup();
    std::string scheduledGroup();
};
