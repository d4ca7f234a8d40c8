// The learning record on real SQLite files in a temporary folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/KeyValueFile.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "learning/Learning.h"
#include "learning/LearningRecord.h"
#include "learning/ProgressReport.h"
#include "GameScene.h"

namespace fs = std::filesystem;

namespace {
// Right and wrong answers differ in tries and in the heard-again flag too, so a test can tell the
// two rows apart by more than one column.
Answer answer(int profile, const std::string& item, bool right, int64_t at = 1000) {
    Answer a;
    a.profile = profile;
    a.at = at;
    a.family = "Dictionary";
    a.game = "DictionaryGame";
    a.item = item;
    a.answer = right ? item : "other";
    a.right = right;
    a.tries = right ? 2 : 1;
    a.seconds = 3.5;
    a.heardAgain = !right;
    return a;
}

// Works through a connection of its own, closed before returning, so that the record under test
// finds a finished file. SQLite allocates the error text, which is why it goes back through
// sqlite3_free; freeing null does nothing.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Silences the log for one test and empties it, so that tests counting log lines start from zero.
// The destructor turns the echo back on even when a failed ASSERT leaves the test early.
struct Quiet {
    Quiet() {
        Log::setEcho(false);
        Log::take();
    }
    ~Quiet() { Log::setEcho(true); }
};
}  // namespace

TEST(LearningRecord, AnswersComeBackAsStoredPerProfileAndSurviveAReopen) {
    Quiet quiet;
    const std::string path = freshDataDir() + "/learning.db";
    {
        // The inner scope destroys the first record, so everything read below comes from the file
        // and not from memory.
        LearningRecord r;
        r.open(path);
        ASSERT_TRUE(r.onDisk());
        r.add(answer(1, "cat", false, 10));
        // Stored between the two answers of profile 1, so a query that ignored the profile would
        // return three rows.
        r.add(answer(2, "dog", true, 11));
        r.add(answer(1, "cat", true, 12));
    }
    LearningRecord r;
    r.open(path);
    auto one = r.answers(1);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].item, "cat");
    EXPECT_FALSE(one[0].right);
    EXPECT_TRUE(one[0].heardAgain);
    EXPECT_EQ(one[1].at, 12);
    EXPECT_EQ(one[1].tries, 2);
    EXPECT_DOUBLE_EQ(one[1].seconds, 3.5);
    EXPECT_EQ(one[1].family, "Dictionary");
    EXPECT_EQ(one[1].game, "DictionaryGame");
    ASSERT_EQ(r.answers(2).size(), 1u);
    // The last N, oldest first.
    auto last = r.answers(1, 1);
    ASSERT_EQ(last.size(), 1u);
    // The limit counts from the newest end: of the times 10 and 12, one row must be 12.
    EXPECT_EQ(last[0].at, 12);
    EXPECT_EQ(r.schemaVersion(), LearningRecord::kSchemaVersion);
    // Asks through a second connection. Write-ahead logging is a lasting property of the database
    // file, so any connection reports it.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
    // Only after the comparison, since the column text belongs to the statement and goes with it.
    sqlite3_finalize(s);
    sqlite3_close(db);
}

TEST(LearningRecord, AFirstVersionFileIsMigratedWithItsAnswersKept) {
    Quiet quiet;
    const std::string path = freshDataDir() + "/learning.db";
    // The file as the first version wrote it: answers and visits, no profiles.
    runSql(path,
           "CREATE TABLE answers(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, at INTEGER NOT NULL,"
           " family TEXT NOT NULL, game TEXT NOT NULL, item TEXT NOT NULL, answer TEXT NOT NULL,"
           " right INTEGER NOT NULL, tries INTEGER NOT NULL, seconds REAL NOT NULL, heard_again INTEGER NOT NULL);"
           "CREATE TABLE sessions(id INTEGER PRIMARY KEY, profile INTEGER NOT NULL, start INTEGER NOT NULL,"
           " end INTEGER NOT NULL, family TEXT NOT NULL);"
           "INSERT INTO answers VALUES(1, 1, 50, 'Tenses', 'Tenses', 'I ran.', 'past', 1, 1, 2.0, 0);"
           "INSERT INTO answers VALUES(2, 3, 60, 'Factors', 'Factors', '12', '5', 0, 1, 4.0, 1);"
           "INSERT INTO sessions VALUES(1, 1, 40, 70, 'Tenses');"
           "PRAGMA user_version = 1;");
    LearningRecord r;
    // Opening does the migration: the file says user_version 1, and the record brings it up to the
    // current schema before anything is read.
    r.open(path);
    EXPECT_EQ(r.schemaVersion(), LearningRecord::kSchemaVersion);
    ASSERT_EQ(r.answers(1).size(), 1u);
    EXPECT_EQ(r.answers(1)[0].item, "I ran.");
    EXPECT_EQ(r.answers(3)[0].answer, "5");
    ASSERT_EQ(r.sessions(1).size(), 1u);
    EXPECT_EQ(r.sessions(1)[0].end, 70);
    // Each child met in the old answers is a profile now.
    auto profiles = r.profiles();
    // The ids come from the answers and are kept, gaps included: 1 and 3, with no 2 made up
    // between them. Renumbering would part the children from their rows.
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].id, 1);
    EXPECT_EQ(profiles[1].id, 3);
    EXPECT_EQ(profiles[1].picture, "owl");
    // The running totals start from the old answers.
    ProgressReport one = ProgressReport::build(r, 1, 100);
    EXPECT_EQ(one.questions, 1);
    ASSERT_EQ(one.families.size(), 1u);
    // The old row is right with tries 1, so it counts as right first time although it was stored
    // before totals existed.
    EXPECT_EQ(one.families[0].firstTry, 1);
    ProgressReport three = ProgressReport::build(r, 3, 100);
    // Profile 3 has a single, wrong answer, so its item is the only one missed.
    ASSERT_EQ(three.mostMissed.size(), 1u);
    EXPECT_EQ(three.mostMissed[0].item, "12");
    EXPECT_EQ(r.integrity(), "ok");
}

TEST(LearningRecord, ADamagedFileIsSetAsideAndAFreshOneStarted) {
    Quiet quiet;
    const std::string dir = freshDataDir();
    const std::string path = dir + "/learning.db";
    {
        LearningRecord r;
        r.open(path);
        // Enough rows to fill the file well past the stretch that is overwritten below.
        for (int i = 0; i < 500; ++i) r.add(answer(1, "word" + std::to_string(i), i % 2 == 0, i));
    }
    // Garbage over the middle of the file, where the answers' pages are.
    {
        // Opened for both reading and writing, because writing alone would truncate the file. The
        // first 4096 bytes, with SQLite's header, stay whole, so the file still looks like a
        // database and the damage shows only when its pages are checked.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096);
        for (int i = 0; i < 8192; ++i) f.put(char(0x5a));
    }
    LearningRecord r;
    r.open(path);
    EXPECT_TRUE(r.onDisk());
    // The new file starts empty; the old rows are not carried over but stay in the file set aside.
    EXPECT_TRUE(r.answers(1).empty());
    EXPECT_EQ(r.integrity(), "ok");
    EXPECT_TRUE(fs::exists(dir + "/learning.db.damaged"));
    bool logged = false;
    for (auto& line : Log::take()) logged = logged || line.find("damaged") != std::string::npos;
    EXPECT_TRUE(logged);
    // The replacement must also take writes, not merely open.
    r.add(answer(1, "new", true));
    EXPECT_EQ(r.answers(1).size(), 1u);
}

TEST(LearningRecord, AFileThatIsNoDatabaseIsSetAsideBesideAnEarlierOne) {
    Quiet quiet;
    const std::string dir = freshDataDir();
    // The name a damaged file would normally get is already taken here. Each temporary stream
    // closes at the end of its statement, so the text is on disk before the record opens.
    std::ofstream(dir + "/learning.db.damaged") << "an earlier one";
    std::ofstream(dir + "/learning.db") << "this is not a database at all, just some text long enough to look like one";
    LearningRecord r;
    r.open(dir + "/learning.db");
    EXPECT_TRUE(r.onDisk());
    // The next free name is used, and the text read below shows the earlier file was not
    // overwritten.
    EXPECT_TRUE(fs::exists(dir + "/learning.db.damaged-2"));
    std::ifstream earlier(dir + "/learning.db.damaged");
    std::string text;
    std::getline(earlier, text);
    EXPECT_EQ(text, "an earlier one");
}

TEST(LearningRecord, AFolderThatCannotHoldTheFileGivesOneLogLineAndTheRecordWorksInMemory) {
    Quiet quiet;
    const std::string dir = freshDataDir();
    std::ofstream(dir + "/plain") << "a file where the folder should be";
    LearningRecord r;
    // A regular file stands where a folder is needed, so opening fails for every user. Taking away
    // permissions would not stop a superuser.
    r.open(dir + "/plain/learning.db");
    EXPECT_FALSE(r.onDisk());
    for (int i = 0; i < 5; ++i) r.add(answer(1, "x", true));
    EXPECT_EQ(r.answers(1).size(), 5u);
    // Counts the failed open and all five adds together: the fall-back to memory is reported once
    // and the adds say nothing more.
    EXPECT_EQ(Log::take().size(), 1u);
}

TEST(LearningRecord, AFailingWriteIsLoggedOnceAndPlayGoesOn) {
    Quiet quiet;
    const std::string path = freshDataDir() + "/learning.db";
    LearningRecord r;
    r.open(path);
    // Drops whatever opening logged, so that the count below covers the failing writes alone.
    Log::take();
    // Another program holds the file: every write fails, as on a full disk.
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) r.add(answer(1, "x", true));
    // Ending the transaction releases the lock, and the add of "y" can succeed again.
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Log::take().size(), 1u);
    r.add(answer(1, "y", true));
    // The three failed answers are gone for good: they are not queued and written later, so "y"
    // stands alone.
    ASSERT_EQ(r.answers(1).size(), 1u);
    EXPECT_EQ(r.answers(1)[0].item, "y");
}

TEST(LearningRecord, KilledDuringWritesTheFileOpensWholeEveryTime) {
    Quiet quiet;
    const std::string path = freshDataDir() + "/learning.db";
    size_t before = 0;
    // All rounds use the same file, so each child continues on what the killed ones left.
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child opens its own record after the fork, as an SQLite connection must not be
            // carried across one. The parent's record lives inside the loop body and is closed
            // before the next fork.
            LearningRecord r;
            r.open(path);
            // The loop has no end, so the child never returns into the test runner. SIGKILL cannot
            // be caught, which means no destructor runs and nothing is tidied up.
            for (int i = 0;; ++i) {
                r.add(answer(1, "item" + std::to_string(i), i % 3 != 0, i), 0);
                // Mixes in writes to a second table at 0, 50, 100 and so on, so a kill can also
                // land there.
                if (i % 50 == 0) r.beginSession(1, "Dictionary", i);
            }
        }
        // Spreads the kill over 2 to 32 milliseconds, the same way on every run: round 0 waits
        // 2000 microseconds, round 1 waits 9919 and round 4 waits 3676.
        usleep(useconds_t(2000 + (round * 7919) % 30000));
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, and its file locks with it, before the parent
        // opens the file.
        waitpid(child, &status, 0);
        LearningRecord r;
        r.open(path);
        ASSERT_EQ(r.integrity(), "ok") << "round " << round;
        ASSERT_TRUE(r.onDisk());
        const size_t now = r.answers(1).size();
        // What was committed before stays (nothing is ever set aside here).
        EXPECT_GE(now, before) << "round " << round;
        before = now;
    }
    // Without this the test would pass even if every child were killed before its first commit.
    EXPECT_GT(before, 0u);
    bool setAside = false;
    // A file swapped for a fresh one would also pass the integrity check, so the log is searched
    // for that too.
    for (auto& line : Log::take()) setAside = setAside || line.find("damaged") != std::string::npos;
    EXPECT_FALSE(setAside);
}

TEST(LearningRecord, ProfilesAreAddedChangedAndRemovedWithTheirAnswersOnly) {
    Quiet quiet;
    LearningRecord r;
    r.open(freshDataDir() + "/learning.db");
    Profile p;
    p.name = "Ana";
    p.picture = "fox";
    const int ana = r.addProfile(p);
    // The same struct is used again with only the name changed; the id each child gets is the one
    // returned.
    p.name = "Ben";
    const int ben = r.addProfile(p);
    r.add(answer(ana, "a", true));
    r.add(answer(ben, "b", true));
    r.beginSession(ana, "Tenses", 5);
    // The id picks the row and the other values replace name, picture and music.
    r.updateProfile({ben, "Benny", "frog", 1});
    r.removeProfile(ana);
    auto all = r.profiles();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].name, "Benny");
    EXPECT_EQ(all[0].picture, "frog");
    EXPECT_EQ(all[0].music, 1);
    EXPECT_TRUE(r.answers(ana).empty());
    EXPECT_TRUE(r.sessions(ana).empty());
    EXPECT_EQ(r.answers(ben).size(), 1u);
    // Forgetting clears the child's answers but keeps the profile, unlike removing.
    r.forget(ben);
    EXPECT_TRUE(r.answers(ben).empty());
    EXPECT_EQ(r.profiles().size(), 1u);
}

TEST(Learning, TheFirstStartMakesOneProfileWithTodaysMusicAndSwitchingCarriesEachChildsOwn) {
    Quiet quiet;
    const std::string dir = freshDataDir();
    DataFolder::set(dir);
    // The order matters: the folder is set first, the store then reads from it, and the music
    // setting is saved before the app is built, because the first profile takes it over.
    SaveStore::reload();
    SaveStore::saveInt("music", 1);  // music off, as the child had it before profiles
    GameApp app({dir, GameScene::kSomeTicks});
    Learning& learning = Learning::of(app.world());
    auto profiles = learning.profiles();
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].music, 1);
    const int first = profiles[0].id;
    const int second = learning.addProfile("Mia", "cat");
    ASSERT_GT(second, 0);
    EXPECT_TRUE(learning.switchTo(second));
    EXPECT_EQ(SaveStore::loadInt("music"), 0);  // the new child starts with music
    SaveStore::saveInt("music", 0);
    EXPECT_TRUE(learning.switchTo(first));
    EXPECT_EQ(SaveStore::loadInt("music"), 1);
    // An id without a profile is refused.
    EXPECT_FALSE(learning.switchTo(99));
    // With two children already there, this asks for more than fit; the surplus calls must add
    // nobody.
    for (int i = 0; i < Learning::kMaxProfiles; ++i) learning.addProfile("x", "owl");
    EXPECT_EQ(learning.profiles().size(), size_t(Learning::kMaxProfiles));
    // The child playing goes to the one left; the last one is never removed.
    EXPECT_TRUE(learning.removeProfile(first));
    // Removing the child who is playing must leave a valid one playing, never the removed id.
    EXPECT_NE(learning.child().id, first);
    while (learning.profiles().size() > 1) learning.removeProfile(learning.profiles().back().id);
    EXPECT_FALSE(learning.removeProfile(learning.child().id));
}

TEST(Learning, TheGameStartsOnADamagedRecordWithAFreshOne) {
    Quiet quiet;
    const std::string dir = freshDataDir();
    // Two pages' worth of one letter, without the header SQLite looks for.
    std::ofstream(dir + "/learning.db") << std::string(8192, 'x');
    GameApp app({dir, GameScene::kSomeTicks});
    app.start();
    EXPECT_EQ(app.world().sceneName(), "LevelScreen");
    EXPECT_TRUE(fs::exists(dir + "/learning.db.damaged"));
    Learning& learning = Learning::of(app.world());
    EXPECT_TRUE(learning.record().onDisk());
    EXPECT_EQ(learning.profiles().size(), 1u);
    // A level is opened as well, to show that the replaced record does not hold up play.
    EXPECT_TRUE(app.chooseLevel(6));
    app.advance(3);
    EXPECT_EQ(app.world().sceneName(), "InGame");
}
