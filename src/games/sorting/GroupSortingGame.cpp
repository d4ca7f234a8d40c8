/*
 * Draws a question that asks for the members of one group in a table of (name, group) rows.
 * drawQuestion takes the group from a random row or from the practice schedule, splits the table
 * into rows inside and outside it, and lays two or three insiders over six outsiders. The result
 * travels in the returned SortingQuestion, while the member arrays keep the same draw by index.
 */
#include "games/sorting/GroupSortingGame.h"

#include <algorithm>

#include "engine/core/World.h"
#include "learning/Practice.h"

// The table is not copied, so rows must outlive the game; a null table counts as empty whatever
// count says.
GroupSortingGame::GroupSortingGame(const std::string& game, const GroupRow* rows, int count)
    : SortingGame(game), stringAnimals(rows), rowCount(rows ? count : 0) {}

const std::array<Vec2, GroupSortingGame::kItems>& GroupSortingGame::buttonPositions() {
    static const std::array<Vec2, kItems> at = {
        Vec2{-0.45f, 0.45f},  Vec2{3.5f, 0.45f},  Vec2{3.5f, -0.93f},
        Vec2{-0.45f, -0.93f}, Vec2{3.5f, -2.36f}, Vec2{-0.45f, -2.36f},
    };
    return at;
}

SortingQuestion GroupSortingGame::drawQuestion() {
    SortingQuestion q;
    ranAnswer = {};
    numAnswer = {};
    pickNumAnswer = {};
    placeRandom = {};
    group.clear();
    // An empty table must stop here, since drawnGroup would draw a row from 0 to -1.
    if (rowCount <= 0) return q;

    group = practising() ? scheduledGroup() : drawnGroup();
    rememberAsked(group);
    q.instruction = instructionFor(group);
    q.readsLabels = true;

    std::vector<int> inGroup, outside;
    for (int row = 0; row < rowCount; ++row) (group == stringAnimals[row].group ? inGroup : outside).push_back(row);

    std::vector<int> wrong = pickDistinct(world().random(), outside, kItems);
    int total = world().random().range(0, 5) % 2 == 0 ? 2 : 3;
    std::vector<int> right = pickDistinct(world().random(), inGroup, total);
    // Sized by right and not by total: a group with a single row gives one right button, and
    // totalAnswer follows.
    std::vector<int> places = pickDistinct(world().random(), numbersFrom(0, kItems - 1), int(right.size()));
    // Only a table that breaks its constraints gives fewer rows than items.
    if (wrong.size() < size_t(kItems)) return q;

    // Wrong rows fill all six buttons, then right ones replace some. With places {4, 1}, button 4
    // takes right[0], button 1 takes right[1], and numAnswer becomes {0, 1, 0, 0, 1, 0}.
    for (int i = 0; i < kItems; ++i) ranAnswer[size_t(i)] = wrong[size_t(i)];
    for (size_t k = 0; k < places.size(); ++k) {
        pickNumAnswer[k] = right[k];
        placeRandom[k] = places[k];
        ranAnswer[size_t(places[k])] = right[k];
        numAnswer[size_t(places[k])] = 1;
    }
    q.itemCount = kItems;
    q.totalAnswer = int(places.size());
    for (int i = 0; i < kItems; ++i) {
        q.position[size_t(i)] = buttonPositions()[size_t(i)];
        q.label[size_t(i)] = stringAnimals[ranAnswer[size_t(i)]].name;
        q.answer[size_t(i)] = numAnswer[size_t(i)];
    }
    return q;
}

std::string GroupSortingGame::drawnGroup() {
    // The group of a drawn row, so larger groups are asked more often; never the group asked just
    // before, while the table has another.
    bool another = false;
    // Without this check, a table whose only group was just asked would keep the loop below
    // running forever.
    for (int row = 0; row < rowCount && !another; ++row) another = !askedLast(stringAnimals[row].group);
    std::string drawn;
    do drawn = stringAnimals[world().random().range(0, rowCount - 1)].group;
    while (another && askedLast(drawn));
    return drawn;
}

std::string GroupSortingGame::scheduledGroup() {
    // The record keys a question by its instruction, which names the group: the schedule's items
    // are the groups, each once, whatever its size.
    std::vector<std::string> groups, keys;
    std::string avoid;
    for (int row = 0; row < rowCount; ++row) {
        const std::string g = stringAnimals[row].group;
        if (std::find(groups.begin(), groups.end(), g) != groups.end()) continue;
        groups.push_back(g);
        keys.push_back(instructionFor(g));
        if (askedLast(g)) avoid = keys.back();
    }
    // groups and keys grow in step, so an index into keys also fits groups; a negative result
    // falls back to the free draw.
    const int chosen = Practice::of(world()).chooseRow(typeName(), keys, avoid);
    return chosen >= 0 ? groups[size_t(chosen)] : drawnGroup();
}
