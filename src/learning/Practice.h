#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "learning/Answer.h"
#include "learning/DifficultyLadder.h"
#include "learning/LeitnerSchedule.h"

class LearningRecord;

class World;

// Practice for the child playing: the schedule of each table game and the ladder step of each
// arithmetic game, derived from the learning record the first time a game asks and kept up with
// each first try after that. Nothing here is stored apart from the record, so it survives
// restarts and follows a record that is forgotten. Free play never asks it anything.
class Practice {
public:
    // One game's state for the child playing.
    struct Game {
        LeitnerSchedule schedule;
        DifficultyLadder ladder;
    };

    static Practice& of(World& world);

    // What the progress page shows of a child's practice in one family: the items due again and,
    // where the family has a game with a number ladder, its step (-1 where none has).
    struct FamilyState {
        int due = 0;
        int step = -1;
    };
    // For any child, read afresh from the record; by family name.
    static std::map<std::string, FamilyState> byFamily(LearningRecord& record, int profile, int64_t now);
    // The games whose numbers follow the ladder.
    static bool hasLadder(const std::string& game);

    // The child playing plays "Practice".
    bool on();
    // The row to ask among `keys` (a key per row) for `game`; -1 without keys.
    int chooseRow(const std::string& game, const std::vector<std::string>& keys, const std::string& avoid);
    // The step of `game`'s ladder the child stands on.
    int step(const std::string& game);
    // Every answer the record takes; first tries move the schedule and the ladder.
    void answered(const Answer& answer);

    // The record changed under us (a child's record forgotten): read it again when next asked.
    void reload() { games_.clear(); }
    // The games the child has answered in, with their state (for the driver and the progress page).
    std::map<std::string, const Game*> played();
    const Game& game(const std::string& name);

private:
    Game& load(const std::string& name);
    void followChild();
    World* world_ = nullptr;
    int profile_ = 0;
    std::map<std::string, Game> games_;
};
