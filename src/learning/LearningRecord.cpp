/*
 * Keeps answers, visits and profiles in one SQLite database, with running totals per item and per
 * day beside the raw answers. open() has to come first: it settles on the file or on memory and
 * runs the migrations, so that the other methods find the tables they name. Answers and visits are
 * written through prepared statements kept in statements_, while profiles, deletions and the list
 * of visits build a query per call. A write that fails is logged and the call returns normally, so
 * the caller can go on.
 */
#include "learning/LearningRecord.h"

#include <cstdio>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/core/Log.h"
#include "learning/SqlQuery.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {
// stat() fails for a missing path and also for one that cannot be reached, so both count as absent
// here.
bool fileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

// SQLITE_TRANSIENT makes SQLite take its own copy at once, so the caller's string may be gone
// before the statement is stepped. Parameter numbers start at 1, unlike the column numbers used
// for reading, which start at 0.
void bindText(sqlite3_stmt* s, int i, const std::string& text) {
    sqlite3_bind_text(s, i, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
}

// Indexes into statements_, so there may be no more names here than kStatements in the header; the
// six now fill it. A slot keeps the first SQL text prepared for it, so two different texts must
// not share one.
enum Slot { kAddAnswer, kBeginSession, kEndSession, kLastAnswers, kItemTotals, kDayTotals };
// 86400 seconds of 10,000,000 ticks each. The totals step in migrations() spells the same number
// out in its SQL; the two must agree, or older and newer answers of one day would land in
// different rows of day_stats.
constexpr int64_t kTicksPerDay = 864000000000LL;

// The page's data folder lives in memory and is written back to IndexedDB on request; a database
// changes in place, so each commit asks for it.
void committed() {
#ifdef __EMSCRIPTEN__
    // A page that defines no saveData is left alone, and outside Emscripten the function does
    // nothing.
    EM_ASM({ if (Module.saveData) Module.saveData(); });
#endif
}
}  // namespace

// An entry may hold several SQL statements, since exec() runs them in turn. migrate() puts BEGIN
// and COMMIT around each entry, so a step must contain neither. The position in the list is the
// version, so a new step goes at the end and kSchemaVersion grows with it.
const std::vector<const char*>& LearningRecord::migrations() {
    // In the totals step a comparison yields 0 or 1, so SUM(tries = 1) counts questions and
    // SUM(tries = 1 AND right) those right at once. last_miss is the id of the newest wrong
    // answer, or 0 for none. An item missed on try 1 and right on try 2 comes out as asked 1,
    // first_right 0, misses 1, the same as add() would have counted it.
    static const std::vector<const char*> steps = {
        // 0 -> 1: the answers and the visits.
        "CREATE TABLE answers(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, at INTEGER NOT NULL,"
        " family TEXT NOT NULL, game TEXT NOT NULL, item TEXT NOT NULL, answer TEXT NOT NULL,"
        " right INTEGER NOT NULL, tries INTEGER NOT NULL, seconds REAL NOT NULL,"
        " heard_again INTEGER NOT NULL);"
        "CREATE TABLE sessions(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, start INTEGER NOT NULL,"
        " end INTEGER NOT NULL, family TEXT NOT NULL);",
        // 1 -> 2: children of their own. Answers already kept belong to a profile of that id.
        "CREATE TABLE profiles(id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '',"
        " picture TEXT NOT NULL DEFAULT 'owl', music INTEGER NOT NULL DEFAULT 0);"
        "INSERT INTO profiles(id) SELECT DISTINCT profile FROM answers"
        " UNION SELECT DISTINCT profile FROM sessions;"
        "CREATE INDEX answers_by_profile ON answers(profile, id);"
        "CREATE INDEX answers_by_item ON answers(profile, game, item);"
        "CREATE INDEX sessions_by_profile ON sessions(profile, start);",
        // 2 -> 3: running totals per item and per day, kept with each answer, so the progress
        // page reads a few hundred rows however long the record grows.
        "CREATE TABLE item_stats(profile INTEGER NOT NULL, game TEXT NOT NULL, item TEXT NOT NULL,"
        " family TEXT NOT NULL, asked INTEGER NOT NULL, first_right INTEGER NOT NULL,"
        " misses INTEGER NOT NULL, last_miss INTEGER NOT NULL, PRIMARY KEY(profile, game, item)) WITHOUT ROWID;"
        "CREATE TABLE day_stats(profile INTEGER NOT NULL, day INTEGER NOT NULL, questions INTEGER NOT NULL,"
        " PRIMARY KEY(profile, day)) WITHOUT ROWID;"
        "INSERT INTO item_stats SELECT profile, game, item, MAX(family), SUM(tries = 1), SUM(tries = 1 AND right),"
        " SUM(NOT right), MAX(CASE WHEN right THEN 0 ELSE id END) FROM answers GROUP BY profile, game, item;"
        "INSERT INTO day_stats SELECT profile, at / 864000000000, SUM(tries = 1) FROM answers"
        " GROUP BY profile, at / 864000000000;",
        // 3 -> 4: how each child plays, chosen by a parent; every child so far plays free.
        "ALTER TABLE profiles ADD COLUMN practice INTEGER NOT NULL DEFAULT 0;",
    };
    return steps;
}

LearningRecord::~LearningRecord() { close(); }

// Also works on a record that was never opened, since finalizing a null statement does nothing.
void LearningRecord::close() {
    for (auto*& s : statements_) {
        // Statements go before the handle: sqlite3_close refuses with SQLITE_BUSY while one of
        // them is left. The null makes statement() prepare the slot afresh for the next database.
        sqlite3_finalize(s);
        s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    onDisk_ = false;
}

// Runs SQL whose rows are not wanted. With several statements in one text, those before the
// failing one have already run, so a caller that began a transaction has to roll it back.
bool LearningRecord::exec(const char* sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // The message can be null, for instance when memory runs out, so the general text for the
        // code stands in.
        Log::line(std::string("learning record: ") + (error ? error : sqlite3_errstr(rc)));
        sqlite3_free(error);
        return false;
    }
    return true;
}

// The number migrate() stores in the file; SQLite starts a new database at 0, which is also the
// answer when closed. -1 means the query gave no row, and open() takes that as damage.
int LearningRecord::schemaVersion() {
    if (!db_) return 0;
    SqlQuery q(db_, "PRAGMA user_version");
    return q.row() ? int(q.integer(0)) : -1;
}

// A damaged database can give several rows, one per problem, and they are joined with semicolons.
// "closed" and "no answer" are this method's own words, not SQLite's.
std::string LearningRecord::integrity() {
    if (!db_) return "closed";
    SqlQuery q(db_, "PRAGMA integrity_check");
    std::string out;
    while (q.row()) out += (out.empty() ? "" : "; ") + q.text(0);
    return out.empty() ? "no answer" : out;
}

// Needs an open db_, which open() makes sure of. A query that gives no row counts as unhealthy, as
// happens when the file is not a database at all.
bool LearningRecord::healthy() {
    // The quick form: it reads every page and checks each one's structure, without comparing
    // every index to its table, so a large record still opens at once.
    SqlQuery q(db_, "PRAGMA quick_check");
    return q.row() && q.text(0) == "ok";
}

// Runs the steps the file has not had yet: a file at version 2 runs steps[2] and steps[3] and ends
// at 4, while one already at 4 skips the loop. On false, the steps that were committed before the
// failing one stay, so the next open carries on from there.
bool LearningRecord::migrate() {
    const int version = schemaVersion();
    const auto& steps = migrations();
    if (version < 0) return false;
    // True, not false, because false would make open() give up the file and keep the answers in
    // memory.
    if (version > int(steps.size())) {
        Log::line("learning record: made by a newer version (" + std::to_string(version) + "), kept as it is");
        return true;
    }
    for (int v = version; v < int(steps.size()); ++v) {
        // Each step and its version number in one transaction: a kill leaves the old version whole.
        std::string sql = std::string("BEGIN;") + steps[size_t(v)] + "PRAGMA user_version = " + std::to_string(v + 1) +
                          ";COMMIT;";
        // A failing statement stops the text before its COMMIT, which leaves the transaction open;
        // without the rollback the connection would stay inside it.
        if (!exec(sql.c_str())) {
            exec("ROLLBACK");
            return false;
        }
    }
    return true;
}

// Renames the file and does not delete it, so its contents can still be looked into. The
// connection must be closed by then, as open() does.
void LearningRecord::setAside(const std::string& path, const std::string& why) {
    Log::line("learning record " + path + " is damaged (" + why + "), set aside; starting a new one");
    std::string to = path + ".damaged";
    // Takes the first free name so that an earlier damaged copy is not overwritten: with
    // learning.db.damaged already there, the next one becomes learning.db.damaged-2, then
    // learning.db.damaged-3.
    for (int n = 2; fileExists(to); ++n) to = path + ".damaged-" + std::to_string(n);
    std::rename(path.c_str(), to.c_str());
    // Its journal goes with it, so the new file never replays the old one's pages.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (fileExists(path + suffix)) std::rename((path + suffix).c_str(), (to + suffix).c_str());
}

// Leaves db_ null when the file cannot be opened; that null is how open() learns of it.
void LearningRecord::openFile(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed all
        // the same.
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Only a second copy of the game on the same folder waits here; never long enough to be seen.
    sqlite3_busy_timeout(db_, 100);
#ifdef __EMSCRIPTEN__
    // The page's file system has no shared memory; one user of the file keeps WAL's index in memory.
    exec("PRAGMA locking_mode = EXCLUSIVE");
#endif
}

// May be called again, as the earlier database is closed first. The order matters: the check comes
// before the journal mode and the migrations, because those write to the file and should not touch
// a damaged one. At the end onDisk_ tells whether the file or a database in memory is in use.
void LearningRecord::open(const std::string& path) {
    close();
    const bool memory = path == ":memory:";
    if (!memory) {
        openFile(path);
        std::string why;
        // Opening reads next to nothing of the file, so contents that are no database show up only
        // at this first query.
        if (db_ && !healthy()) why = "integrity check failed";
        if (db_ && why.empty() && schemaVersion() < 0) why = "no version";
        if (!why.empty()) {
            // The connection has to be gone before its files are renamed. With the name free
            // again, openFile() creates an empty database, which migrate() below brings up from
            // version 0.
            close();
            setAside(path, why);
            openFile(path);
        }
        if (db_) {
            // WAL: a commit is one append, and a kill mid-write leaves the last commit whole.
            // NORMAL sync: a commit survives the program's death; only a power cut may lose the
            // last few, never the file.
            bool walOn = false;
            {
                SqlQuery wal(db_, "PRAGMA journal_mode = WAL");
                walOn = wal.row() && wal.text(0) == "wal";
            }
            // The log is folded back into the file between visits (checkpoint()), not in the middle
            // of an answer; the automatic fold stays only as a bound for a very long visit.
            if (!walOn || !exec("PRAGMA synchronous = NORMAL") || !exec("PRAGMA wal_autocheckpoint = 10000") ||
                !migrate()) {
                Log::line("learning record cannot be written in " + path + "; this visit's answers are kept in memory only");
                // Sets db_ back to null, which leads to the database in memory at the end.
                close();
            } else {
                // Has to be set before checkpoint(), which folds nothing for a record that is not
                // on disk.
                onDisk_ = true;
                checkpoint();
            }
        } else {
            Log::line("learning record cannot be opened at " + path + "; this visit's answers are kept in memory only");
        }
    }
    if (!db_) {
        // Reached for ":memory:" and after each failure above. This database starts empty, so
        // migrate() runs all the steps on it.
        sqlite3_open(":memory:", &db_);
        migrate();
    }
}

// PASSIVE folds what it can without waiting for other connections. The result can be ignored,
// because whatever stays in the log is still part of the database and goes in at a later fold.
void LearningRecord::checkpoint() {
    if (db_ && onDisk_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    committed();
}

// Prepares the SQL at the first use of a slot and hands back the same statement afterwards,
// ignoring the text passed then. Null when the record is closed or the SQL does not prepare, so
// callers test for it.
sqlite3_stmt* LearningRecord::statement(int slot, const char* sql) {
    sqlite3_stmt*& s = statements_[slot];
    if (!s && db_) sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (s) {
        // Reset comes first because SQLite refuses to bind to a statement that is still running.
        // Clearing keeps values of the previous call from being stored again.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
    return s;
}

void LearningRecord::writeFailed(const char* what) {
    if (writeLogged_) return;
    writeLogged_ = true;
    Log::line(std::string("learning record: could not store ") + what + " (" + (db_ ? sqlite3_errmsg(db_) : "closed") +
              "); playing on");
}

// Writes the answer, its item totals, its day total and the visit's end in one transaction, so the
// totals cannot drift from the answers they count. ok links the inserts: once one fails, the later
// ones are skipped and all of it is rolled back.
void LearningRecord::add(const Answer& a, int64_t session) {
    sqlite3_stmt* s = statement(kAddAnswer,
                                "INSERT INTO answers(profile, at, family, game, item, answer, right, tries, seconds,"
                                " heard_again) VALUES(?,?,?,?,?,?,?,?,?,?)");
    if (!s || !exec("BEGIN")) return writeFailed("an answer");
    sqlite3_bind_int(s, 1, a.profile);
    sqlite3_bind_int64(s, 2, a.at);
    bindText(s, 3, a.family);
    bindText(s, 4, a.game);
    bindText(s, 5, a.item);
    bindText(s, 6, a.answer);
    sqlite3_bind_int(s, 7, a.right ? 1 : 0);
    sqlite3_bind_int(s, 8, a.tries);
    sqlite3_bind_double(s, 9, a.seconds);
    sqlite3_bind_int(s, 10, a.heardAgain ? 1 : 0);
    bool ok = sqlite3_step(s) == SQLITE_DONE;
    // For a wrong answer this id becomes last_miss, so the larger last_miss belongs to the more
    // recent miss.
    const int64_t id = sqlite3_last_insert_rowid(db_);
    sqlite3_reset(s);
    // A question counts once, at its first answer.
    const bool first = a.tries <= 1;
    // The first answer for an item inserts the row and later ones add to it. Asked, first_right
    // and misses grow by 1, 1, 0 for right on try 1; by 1, 0, 1 for wrong on try 1; by 0, 0, 1 for
    // wrong on try 2; and not at all for right on try 2. The values carry no column names, so they
    // must follow the order in CREATE TABLE.
    if (sqlite3_stmt* t = ok ? statement(kItemTotals,
                                         "INSERT INTO item_stats VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                                         " ON CONFLICT(profile, game, item) DO UPDATE SET family = excluded.family,"
                                         " asked = asked + excluded.asked, first_right = first_right + excluded.first_right,"
                                         " misses = misses + excluded.misses, last_miss = MAX(last_miss, excluded.last_miss)")
                             : nullptr) {
        sqlite3_bind_int(t, 1, a.profile);
        bindText(t, 2, a.game);
        bindText(t, 3, a.item);
        bindText(t, 4, a.family);
        sqlite3_bind_int(t, 5, first ? 1 : 0);
        sqlite3_bind_int(t, 6, first && a.right ? 1 : 0);
        sqlite3_bind_int(t, 7, a.right ? 0 : 1);
        sqlite3_bind_int64(t, 8, a.right ? 0 : id);
        ok = sqlite3_step(t) == SQLITE_DONE;
        sqlite3_reset(t);
    }
    if (sqlite3_stmt* t = ok && first ? statement(kDayTotals,
                                                  "INSERT INTO day_stats VALUES(?1, ?2, 1) ON CONFLICT(profile, day)"
                                                  " DO UPDATE SET questions = questions + 1")
                                      : nullptr) {
        sqlite3_bind_int(t, 1, a.profile);
        // Whole-number division drops the time of day: ticks from 1728000000000 up to just below
        // 2592000000000 are all day 2.
        sqlite3_bind_int64(t, 2, a.at / kTicksPerDay);
        ok = sqlite3_step(t) == SQLITE_DONE;
        sqlite3_reset(t);
    }
    // Runs before COMMIT so that the visit's end is kept or undone together with the answer. If it
    // fails, that is logged but does not change ok.
    if (ok && session > 0) endSession(session, a.at);
    if (!ok || !exec("COMMIT")) {
        // Logged before the rollback, since sqlite3_errmsg speaks of the connection's latest call
        // and ROLLBACK would replace the cause.
        writeFailed("an answer");
        exec("ROLLBACK");
        return;
    }
    committed();
}

// The inner query takes the newest rows by falling id and the outer one turns them round: with ids
// 1 to 5 and a limit of 2 it picks 5 and 4 and returns 4, then 5. SQLite reads a negative LIMIT as
// no limit. The list is empty when the record is closed.
std::vector<Answer> LearningRecord::answers(int profile, int limit) {
    std::vector<Answer> out;
    sqlite3_stmt* s = statement(kLastAnswers,
                                "SELECT profile, at, family, game, item, answer, right, tries, seconds, heard_again"
                                " FROM (SELECT * FROM answers WHERE profile = ? ORDER BY id DESC LIMIT ?) ORDER BY id");
    if (!s) return out;
    sqlite3_bind_int(s, 1, profile);
    sqlite3_bind_int64(s, 2, limit);
    while (sqlite3_step(s) == SQLITE_ROW) {
        // A std::string cannot be made from a null pointer, so a null column becomes empty text.
        auto text = [s](int c) {
            const unsigned char* t = sqlite3_column_text(s, c);
            return std::string(t ? reinterpret_cast<const char*>(t) : "");
        };
        Answer a;
        a.profile = sqlite3_column_int(s, 0);
        a.at = sqlite3_column_int64(s, 1);
        a.family = text(2);
        a.game = text(3);
        a.item = text(4);
        a.answer = text(5);
        a.right = sqlite3_column_int(s, 6) != 0;
        a.tries = sqlite3_column_int(s, 7);
        a.seconds = sqlite3_column_double(s, 8);
        a.heardAgain = sqlite3_column_int(s, 9) != 0;
        out.push_back(std::move(a));
    }
    sqlite3_reset(s);
    return out;
}

// start and end both get `at`, so a visit has no length until add() or endSession() moves its end.
// A failure gives 0, which those two take as no visit.
int64_t LearningRecord::beginSession(int profile, const std::string& family, int64_t at) {
    sqlite3_stmt* s = statement(kBeginSession, "INSERT INTO sessions(profile, start, end, family) VALUES(?,?,?,?)");
    if (!s) return 0;
    sqlite3_bind_int(s, 1, profile);
    sqlite3_bind_int64(s, 2, at);
    sqlite3_bind_int64(s, 3, at);
    bindText(s, 4, family);
    int64_t id = 0;
    if (sqlite3_step(s) == SQLITE_DONE)
        id = sqlite3_last_insert_rowid(db_);
    else
        writeFailed("a visit");
    sqlite3_reset(s);
    return id;
}

// Begins no transaction of its own, because add() calls it inside one and SQLite does not nest
// them. An unknown id matches no row and is not an error.
void LearningRecord::endSession(int64_t session, int64_t at) {
    if (session <= 0) return;
    sqlite3_stmt* s = statement(kEndSession, "UPDATE sessions SET end = ? WHERE id = ?");
    if (!s) return;
    sqlite3_bind_int64(s, 1, at);
    sqlite3_bind_int64(s, 2, session);
    if (sqlite3_step(s) != SQLITE_DONE) writeFailed("a visit");
    sqlite3_reset(s);
    committed();
}

// The columns are selected in the order in which the braces fill a Session, so the two must change
// together.
std::vector<Session> LearningRecord::sessions(int profile) {
    std::vector<Session> out;
    if (!db_) return out;
    SqlQuery q(db_, "SELECT profile, start, end, family FROM sessions WHERE profile = ? ORDER BY start");
    sqlite3_bind_int(q.s, 1, profile);
    while (q.row()) out.push_back({int(q.integer(0)), q.integer(1), q.integer(2), q.text(3)});
    return out;
}

void LearningRecord::forget(int profile) {
    if (!db_) return;
    // Autocommit is off inside a transaction, so this is false when removeProfile() has already
    // begun one. A second BEGIN would fail, and a COMMIT here would end the caller's transaction
    // before the profile row is gone.
    const bool own = sqlite3_get_autocommit(db_) != 0;
    if (own) exec("BEGIN");
    // The totals have to go with the answers: Practice::played() lists a child's games from
    // item_stats and would otherwise still name them.
    for (const char* sql : {"DELETE FROM answers WHERE profile = ?", "DELETE FROM sessions WHERE profile = ?",
                            "DELETE FROM item_stats WHERE profile = ?", "DELETE FROM day_stats WHERE profile = ?"}) {
        SqlQuery q(db_, sql);
        sqlite3_bind_int(q.s, 1, profile);
        if (!q.run()) writeFailed("a deletion");
    }
    if (own) exec("COMMIT");
    committed();
}

std::vector<Profile> LearningRecord::profiles() {
    std::vector<Profile> out;
    if (!db_) return out;
    SqlQuery q(db_, "SELECT id, name, picture, music, practice FROM profiles ORDER BY id");
    while (q.row()) out.push_back({int(q.integer(0)), q.text(1), q.text(2), int(q.integer(3)), q.integer(4) != 0});
    return out;
}

// The id inside `p` is not used; SQLite gives the row its own, and that one is returned.
int LearningRecord::addProfile(const Profile& p) {
    if (!db_) return 0;
    SqlQuery q(db_, "INSERT INTO profiles(name, picture, music, practice) VALUES(?,?,?,?)");
    bindText(q.s, 1, p.name);
    bindText(q.s, 2, p.picture);
    sqlite3_bind_int(q.s, 3, p.music);
    sqlite3_bind_int(q.s, 4, p.practice ? 1 : 0);
    if (!q.run()) {
        writeFailed("a profile");
        return 0;
    }
    committed();
    return int(sqlite3_last_insert_rowid(db_));
}

// Writes all the columns of the row, so `p` must be the whole profile and not just the changed
// field. An id that is not there changes nothing and logs nothing.
void LearningRecord::updateProfile(const Profile& p) {
    if (!db_) return;
    SqlQuery q(db_, "UPDATE profiles SET name = ?, picture = ?, music = ?, practice = ? WHERE id = ?");
    bindText(q.s, 1, p.name);
    bindText(q.s, 2, p.picture);
    sqlite3_bind_int(q.s, 3, p.music);
    sqlite3_bind_int(q.s, 4, p.practice ? 1 : 0);
    sqlite3_bind_int(q.s, 5, p.id);
    if (!q.run()) writeFailed("a profile");
    committed();
}

// forget() joins the transaction begun here, so the answers, visits, totals and profile row go in
// a single commit.
void LearningRecord::removeProfile(int id) {
    if (!db_) return;
    exec("BEGIN");
    forget(id);
    SqlQuery q(db_, "DELETE FROM profiles WHERE id = ?");
    sqlite3_bind_int(q.s, 1, id);
    if (!q.run()) writeFailed("a profile");
    exec("COMMIT");
    committed();
}
