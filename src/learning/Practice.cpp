/*
 * Works out how a child stands in each game by replaying the first tries kept in the answers
 * table; the standing itself is not stored. load() replays a game once and keeps it in games_, and
 * answered() then carries new answers into the games already loaded. The cache belongs to the one
 * child in profile_ and is dropped when another plays. byFamily() does the same replay for a given
 * profile without using the cache.
 */
#include "learning/Practice.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "learning/Learning.h"

// Sets world_ on each call. load() and the methods built on it use world_ untested, so a Practice
// should be fetched through here.
Practice& Practice::of(World& world) {
    Practice& practice = world.services().get<Practice>();
    practice.world_ = &world;
    return practice;
}

bool Practice::on() { return world_ && Learning::of(*world_).practising(); }

// Clearing games_ ends the references and pointers that game() and played() handed out, so they
// must not be held across a change of child.
void Practice::followChild() {
    const int id = Learning::of(*world_).child().id;
    if (id == profile_) return;
    profile_ = id;
    games_.clear();
}

// An entry in a std::map stays in place as others are added, so loading one game leaves references
// to the rest valid. If the query fails, the game is kept as if it had never been played.
Practice::Game& Practice::load(const std::string& name) {
    followChild();
    auto it = games_.find(name);
    if (it != games_.end()) return it->second;
    Game& g = games_[name];
    sqlite3* db = Learning::of(*world_).record().handle();
    sqlite3_stmt* s = nullptr;
    // The order by id matters, because both the schedule and the ladder depend on the sequence of
    // answers.
    if (db && sqlite3_prepare_v2(db, "SELECT item, right, at FROM answers WHERE profile = ? AND game = ? AND tries = 1"
                                     " ORDER BY id", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(s, 1, profile_);
        sqlite3_bind_text(s, 2, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const unsigned char* item = sqlite3_column_text(s, 0);
            const bool right = sqlite3_column_int(s, 1) != 0;
            g.schedule.answered(item ? reinterpret_cast<const char*>(item) : "", right, sqlite3_column_int64(s, 2));
            g.ladder.answered(right);
        }
    }
    sqlite3_finalize(s);
    return g;
}

bool Practice::hasLadder(const std::string& game) {
    static const std::set<std::string> games = {"NextNumberGame", "Factors", "AddSubtract", "MultiDivision", "Percentage1",
                                                 "Percentage2", "Multiplication", "OddEven",
                                                 "SmallOddEven", "InDecrease"};
    return games.count(game) > 0;
}

std::map<std::string, Practice::FamilyState> Practice::byFamily(LearningRecord& record, int profile, int64_t now) {
    struct Played {
        std::string family;
        Game game;
    };
    std::map<std::string, Played> games;
    sqlite3_stmt* s = nullptr;
    if (record.handle() &&
        sqlite3_prepare_v2(record.handle(), "SELECT family, game, item, right, at FROM answers WHERE profile = ? AND tries = 1"
                                            " ORDER BY id", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(s, 1, profile);
        auto text = [s](int c) {
            const unsigned char* t = sqlite3_column_text(s, c);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        while (sqlite3_step(s) == SQLITE_ROW) {
            Played& p = games[text(1)];
            // Overwritten row by row, so a game counts for the family of its latest first try.
            p.family = text(0);
            const bool right = sqlite3_column_int(s, 3) != 0;
            p.game.schedule.answered(text(2), right, sqlite3_column_int64(s, 4));
            p.game.ladder.answered(right);
        }
    }
    sqlite3_finalize(s);
    std::map<std::string, FamilyState> out;
    for (const auto& [name, p] : games) {
        FamilyState& f = out[p.family];
        // Games with a ladder give the family their highest step, while the others add up their
        // due items: 3 due in one game and 5 in another add 8.
        if (hasLadder(name)) f.step = std::max(f.step, p.game.ladder.step());
        else f.due += int(p.game.schedule.due(now).size());
    }
    return out;
}

const Practice::Game& Practice::game(const std::string& name) { return load(name); }

int Practice::chooseRow(const std::string& game, const std::vector<std::string>& keys, const std::string& avoid) {
    return load(game).schedule.choose(keys, world_->clock().ticks(), world_->random(), avoid);
}

int Practice::step(const std::string& game) { return load(game).ladder.step(); }

// Later tries are dropped just as the replay queries leave them out, so a game kept up to date
// here matches one loaded afresh.
void Practice::answered(const Answer& a) {
    if (!world_ || a.tries != 1) return;
    followChild();
    // A game not loaded yet reads this answer from the record when it is.
    auto it = games_.find(a.game);
    // An answer from another child must not enter this child's cards.
    if (it == games_.end() || a.profile != profile_) return;
    it->second.schedule.answered(a.item, a.right, a.at);
    it->second.ladder.answered(a.right);
}

std::map<std::string, const Practice::Game*> Practice::played() {
    std::map<std::string, const Game*> out;
    sqlite3* db = Learning::of(*world_).record().handle();
    // Has to run before the query, which binds profile_.
    followChild();
    std::vector<std::string> names;
    sqlite3_stmt* s = nullptr;
    if (db && sqlite3_prepare_v2(db, "SELECT DISTINCT game FROM item_stats WHERE profile = ? ORDER BY game", -1, &s,
                                 nullptr) == SQLITE_OK) {
        sqlite3_bind_int(s, 1, profile_);
        while (sqlite3_step(s) == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(s, 0)) names.emplace_back(reinterpret_cast<const char*>(t));
    }
    sqlite3_finalize(s);
    // The names are collected first, so this query is finished before load() starts its own.
    for (const std::string& name : names) out[name] = &load(name);
    return out;
}
