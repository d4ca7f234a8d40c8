/*
 * Checks how saved key-value files behave on a real file system: reloads, damaged or unreadable
 * entries, failed saves, planted links, leftover temporary files and folders that cannot be used.
 * Tests point the shared DataFolder at a new directory, put something in place there, then go
 * through KeyValueFile, or start a GameApp, and look at the directory afterwards. What reached the
 * disk is read back through a second KeyValueFile, since the first one may answer from memory.
 * Where log lines are counted, the order matters: echo off, take() to empty the log, the action,
 * take() again, echo on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include "GameScene.h"
#include "app/GameApp.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"

namespace {
// Entries of the data folder whose name holds `part`.
int entriesWith(const std::string& part) {
    // Each comparison adds 0 or 1, so a name counts once however often it holds the part.
    // Subfolders are not entered, and the iterator throws if the folder cannot be listed.
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(DataFolder::get()))
        n += e.path().filename().string().find(part) != std::string::npos;
    return n;
}
}  // namespace

TEST(Storage, ValuesSurviveAReloadAndNoTemporaryFileIsLeft) {
    DataFolder::set(freshDataDir());
    {
        // The inner scope ends this object before the second one opens the file, so the values
        // checked below can only have come from disk.
        KeyValueFile f("t.json");
        f.setInt("music", 1);
        f.setString("jsonversion", "3");
    }
    KeyValueFile again("t.json");
    EXPECT_EQ(again.getInt("music"), 1);
    EXPECT_EQ(again.getString("jsonversion"), "3");
    EXPECT_FALSE(again.has("Setsound"));
    for (auto& e : std::filesystem::directory_iterator(DataFolder::get()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(Storage, DamagedFileReadsAsAbsentWithOneLogLine) {
    DataFolder::set(freshDataDir());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(DataFolder::get() + "/t.json") << "{\"music\": 1, oops";
    Log::setEcho(false);
    // Throws away lines logged earlier, so the count below covers only this file's reading.
    Log::take();
    KeyValueFile f("t.json");
    EXPECT_FALSE(f.has("music"));
    auto lines = Log::take();
    // Echo goes back on before the ASSERT, because a failed ASSERT leaves the test at once and
    // would keep the echo off for later tests.
    Log::setEcho(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("damaged"), std::string::npos);
    f.setInt("music", 0);  // and writing afterwards repairs it
    KeyValueFile again("t.json");
    // The fallback 5 differs from the stored 0, so a lost value cannot pass for a saved one.
    EXPECT_EQ(again.getInt("music", 5), 0);
}

TEST(Storage, AFailedSaveKeepsTheOldFileAndSaysSo) {
    DataFolder::set(freshDataDir());
    KeyValueFile f("t.json");
    f.setInt("music", 1);
    // A file size limit below the new file's size: the write fails part way (root included).
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, the write
    // returns an error instead, which is the failure the save has to handle.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // Only the soft limit drops, to 4 bytes. The hard limit stays as it was, so a process without
    // root rights may raise the soft one again.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    Log::setEcho(false);
    Log::take();
    f.setString("jsonversion", "a value longer than the limit");
    auto lines = Log::take();
    Log::setEcho(true);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The handler returns only after the limit is lifted; the other way round, a long write in
    // between could kill the process. Both are restored before the first ASSERT, since they apply
    // to the whole test process.
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not write t.json"), std::string::npos);
    KeyValueFile again("t.json");
    EXPECT_EQ(again.getInt("music", 5), 1) << "the saved choice is still there";
    EXPECT_FALSE(again.has("jsonversion"));
    EXPECT_EQ(entriesWith(".tmp"), 0) << "the half-written temporary file is gone";
}

namespace {
namespace fs = std::filesystem;

// What a data folder can hold in a stored file's place, and what must become of it.
struct BadFile {
    const char* name;
    // Gets the path where the stored file would be and creates the unusable entry there.
    std::function<void(const std::string& path)> make;
    // The text expected straight after "save.json " in the log line.
    const char* logged;
    // The type of the entry itself, not of what it points to, so a link that was moved aside still
    // counts as a symlink.
    fs::file_type keptAs;
};

const BadFile kBadFiles[] = {
    {"directory", [](const std::string& p) { fs::create_directory(p); }, "not a regular file",
     fs::file_type::directory},
    {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file", fs::file_type::fifo},
    // A link to itself cannot be opened by anyone, root included.
    {"link loop", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }, "unreadable",
     fs::file_type::symlink},
    // Read through it, the link once brought in a file from anywhere, with no word.
    {"link to a file elsewhere",
     [](const std::string& p) {
         // The target sits in a second folder, so only the link is inside the data folder, and it
         // is the link that must be set aside.
         const std::string elsewhere = freshDataDir() + "/save.json";
         std::ofstream(elsewhere) << "{\"music\": 1}";
         fs::create_symlink(elsewhere, p);
     },
     "unreadable", fs::file_type::symlink},
    {"no read permission",
     [](const std::string& p) {
         std::ofstream(p) << "{\"music\": 1}";
         fs::permissions(p, fs::perms::none);
     },
     "unreadable", fs::file_type::regular},
    {"over the size cap",
     [](const std::string& p) { std::ofstream(p) << std::string(size_t(KeyValueFile::kMaxBytes) + 1, '['); },
     "larger than", fs::file_type::regular},
    {"no JSON object", [](const std::string& p) { std::ofstream(p) << "{\"music\": 1, oops"; }, "damaged",
     fs::file_type::regular},
    {"number out of range",
     [](const std::string& p) { std::ofstream(p) << R"({"music": 4294967297, "low": -2147483649, "jsonversion": "3"})"; },
     "damaged (number out of range: low, music)", fs::file_type::regular},
};
}  // namespace

TEST(Storage, AFileThatCannotBeUsedIsLoggedSetAsideAndNeverWrittenOver) {
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.name);
        if (std::string(bad.name) == "no read permission" && ::geteuid() == 0) {
            // Root reads a file of mode 000; the link loop above is the unreadable case here.
            continue;
        }
        DataFolder::set(freshDataDir());
        KeyValueFile f("save.json");
        // The object is built first because its path() says where to plant the entry. That works
        // as long as the constructor does not read the file: the log line is expected from the
        // first has().
        bad.make(f.path());
        Log::setEcho(false);
        Log::take();
        EXPECT_FALSE(f.has("music"));
        auto lines = Log::take();
        Log::setEcho(true);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("save.json ") + bad.logged), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("kept as save.json.damaged"), std::string::npos) << lines[0];
        // symlink_status does not follow links. A plain status would report the linked file as
        // regular and could not resolve the loop at all.
        EXPECT_EQ(fs::symlink_status(f.path() + ".damaged").type(), bad.keptAs);

        // With the bad entry moved aside the name is free, so this save must create a regular file
        // and leave the moved entry alone.
        f.setInt("music", 1);
        EXPECT_EQ(fs::symlink_status(f.path()).type(), fs::file_type::regular);
        EXPECT_EQ(fs::symlink_status(f.path() + ".damaged").type(), bad.keptAs) << "what was there stays";
        KeyValueFile again("save.json");
        EXPECT_EQ(again.getInt("music"), 1);
    }
}

TEST(Storage, GoodValuesBesideADamagedOneStayAndASecondDamagedFileGetsItsOwnName) {
    DataFolder::set(freshDataDir());
    const std::string path = DataFolder::get() + "/save.json";
    const std::string original = R"({"music": 4294967297, "jsonversion": "3"})";
    // Round 0 should leave save.json.damaged; round 1 finds that name taken and should use
    // save.json.damaged-2.
    for (int round = 0; round < 2; ++round) {
        std::ofstream(path) << original;
        Log::setEcho(false);
        KeyValueFile f("save.json");
        EXPECT_FALSE(f.has("music"));  // 4294967297 once read as 1
        EXPECT_EQ(f.getString("jsonversion"), "3");
        Log::setEcho(true);
    }
    std::ifstream first(path + ".damaged"), second(path + ".damaged-2");
    std::string a, b;
    // The text has no line break, so one getline reads the whole file. A missing file leaves the
    // string empty and fails the comparison.
    std::getline(first, a);
    std::getline(second, b);
    EXPECT_EQ(a, original);
    EXPECT_EQ(b, original);
}

TEST(Storage, AnAppStartsWithSpecialFilesInPlaceOfItsStoredFiles) {
    const std::string dir = freshDataDir();
    fs::create_directory(dir + "/save.json");
    ::mkfifo((dir + "/settings.json").c_str(), 0600);  // hung the start for ever
    Log::setEcho(false);
    // The folder reaches the app through its options, so this test does not call DataFolder::set
    // itself.
    GameApp app({dir, GameScene::kSomeTicks});
    app.start();  // threw out of the JSON read for the directory
    Log::setEcho(true);
    EXPECT_EQ(app.world().sceneName(), "LevelScreen");
    EXPECT_TRUE(fs::is_directory(dir + "/save.json.damaged"));
    EXPECT_TRUE(fs::is_fifo(dir + "/settings.json.damaged"));
    EXPECT_TRUE(fs::is_regular_file(dir + "/save.json")) << "the music choice is saved afresh";
}

TEST(Storage, SavesNeverFollowALinkPlantedInTheFolder) {
    DataFolder::set(freshDataDir());
    const std::string outside = freshDataDir() + "/precious.txt";
    std::ofstream(outside) << "keep me";
    KeyValueFile f("t.json");
    // The names a save might write to: the old predictable one and a few of the new shape.
    for (const std::string& suffix : {".tmp" + std::to_string(::getpid()), std::string(".tmp-AAAAAA"), std::string(".tmp")})
        fs::create_symlink(outside, f.path() + suffix);
    // A save that opened one of the planted names and followed the link would overwrite
    // precious.txt. The process id in the first name matches because the save runs in this same
    // process.
    f.setInt("music", 1);
    std::ifstream in(outside);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep me");
    EXPECT_EQ(KeyValueFile("t.json").getInt("music"), 1);
}

namespace {
// Makes a file (or a link itself) look untouched for `seconds`.
void age(const std::string& path, int seconds) {
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    // Only whole seconds are taken off. Entry 0 is the access time and entry 1, copied from it
    // below, the modification time; the no-follow flag makes the call change a link's own times
    // instead of its target's.
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}
}  // namespace

TEST(Storage, TemporaryFilesLeftByACrashGoAtStartButWhatTheyLinkToStays) {
    const std::string dir = freshDataDir();
    const std::string outside = freshDataDir() + "/precious.txt";
    std::ofstream(outside) << "keep me";
    std::ofstream(dir + "/save.json.tmp-k3J9aZ") << "{";
    std::ofstream(dir + "/settings.json.tmp4242") << "{";
    std::ofstream(dir + "/.write-Q1w2E3") << "png";
    fs::create_symlink(outside, dir + "/save.json.tmp-linked");
    for (const char* left : {"save.json.tmp-k3J9aZ", "settings.json.tmp4242", ".write-Q1w2E3", "save.json.tmp-linked"})
        age(dir + "/" + left, 120);  // a crash two minutes ago
    std::ofstream(dir + "/save.json") << "{\"music\": 1}";
    // Setting the folder is what clears the leftovers: no KeyValueFile has been opened when the
    // counts below are taken.
    DataFolder::set(dir);
    EXPECT_EQ(entriesWith(".tmp"), 0);
    EXPECT_EQ(entriesWith(".write-"), 0);
    EXPECT_TRUE(fs::is_regular_file(outside));
    EXPECT_EQ(KeyValueFile("save.json").getInt("music"), 1);
}

TEST(Storage, ASecondCopyStartingOnTheFolderLeavesTheFirstCopysSaveInProgressAlone) {
    const std::string dir = freshDataDir();
    DataFolder::set(dir);
    // The first copy is between writing its temporary file and renaming it.
    const std::string inProgress = dir + "/save.json.tmp-Ab3dE9", justBefore = dir + "/.write-Zz9yX8";
    std::ofstream(inProgress) << "{\"music\": 1}";
    std::ofstream(justBefore) << "png";
    // 50 seconds must survive while the 120 seconds of the test above must not, so the age limit
    // for clearing has to lie between the two.
    age(justBefore, 50);
    DataFolder::set(dir);  // the second copy starts
    EXPECT_TRUE(fs::is_regular_file(inProgress));
    EXPECT_TRUE(fs::is_regular_file(justBefore));
    std::rename(inProgress.c_str(), (dir + "/save.json").c_str());
    EXPECT_EQ(KeyValueFile("save.json").getInt("music"), 1) << "its save lands";
}

TEST(Storage, ASaveThatWouldBeTooBigToReadBackIsNotWrittenAndTheFileKeepsItsValues) {
    DataFolder::set(freshDataDir());
    KeyValueFile f("settings.json");
    f.setInt("Setsound", 1);
    Log::setEcho(false);
    // The value is 10 bytes under the cap, but its key (11), four quotes, a colon and two braces
    // add 18, so the file would be at least 8 bytes too big even without Setsound.
    Log::take();
    // Within the cap alone, over it with the quotes, the key and the other values.
    f.setString("jsonversion", std::string(size_t(KeyValueFile::kMaxBytes) - 10, '7'));
    auto lines = Log::take();
    Log::setEcho(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("not saving settings.json: "), std::string::npos) << lines[0];
    EXPECT_LE(fs::file_size(f.path()), uintmax_t(KeyValueFile::kMaxBytes));
    EXPECT_EQ(f.getString("jsonversion").size(), size_t(KeyValueFile::kMaxBytes) - 10) << "kept for this session";
    KeyValueFile next("settings.json");  // the next start
    EXPECT_EQ(next.getInt("Setsound"), 1);
    EXPECT_FALSE(next.has("jsonversion"));
    EXPECT_FALSE(fs::exists(f.path() + ".damaged"));
    // Replaces the oversized value held in memory, so the same object fits under the cap again.
    f.setString("jsonversion", "4");  // a sound value saves again
    EXPECT_EQ(KeyValueFile("settings.json").getString("jsonversion"), "4");
}

TEST(Storage, AFileDamagedAtEveryStartKeepsTheFirstCopiesAndOnlyAFew) {
    DataFolder::set(freshDataDir());
    const std::string path = DataFolder::get() + "/save.json";
    // Six starts show the rule only while kMaxSetAside is from 3 to 6: the second copy must keep
    // start 2, and the last place must be reached and then hold start 6.
    for (int start = 1; start <= 6; ++start) {
        std::ofstream(path) << "{\"start\": " << start << ", oops";
        Log::setEcho(false);
        EXPECT_FALSE(KeyValueFile("save.json").has("start"));
        Log::setEcho(true);
    }
    auto firstLine = [](const std::string& p) {
        std::ifstream in(p);
        std::string text;
        std::getline(in, text);
        return text;
    };
    EXPECT_EQ(firstLine(path + ".damaged"), "{\"start\": 1, oops");
    EXPECT_EQ(firstLine(path + ".damaged-2"), "{\"start\": 2, oops");
    EXPECT_EQ(firstLine(path + ".damaged-" + std::to_string(KeyValueFile::kMaxSetAside)), "{\"start\": 6, oops")
        << "the newest in the last place";
    // The part also matches the numbered names, so this counts the whole set, the plain .damaged
    // included.
    EXPECT_EQ(entriesWith(".damaged"), KeyValueFile::kMaxSetAside);
}

namespace {
// Data folders the game cannot use: what it may not list, and (for root, who may list anything)
// one whose path cannot be looked up at all.
struct BadFolder {
    const char* name;
    std::function<std::string(const std::string& dir)> make;  // the data folder to use
    // False for the rows that rely on permission bits, which root bypasses; the test skips those
    // rows when run as root.
    bool failsForRoot;
};
std::string withMode(const std::string& dir, fs::perms mode) {
    // Written before the mode changes, because afterwards the folder may refuse new files.
    std::ofstream(dir + "/save.json") << "{\"music\": 1}";
    fs::permissions(dir, mode);
    return dir;
}
const BadFolder kBadFolders[] = {
    {"mode 0600", [](const std::string& d) { return withMode(d, fs::perms::owner_read | fs::perms::owner_write); }, false},
    {"mode 0400", [](const std::string& d) { return withMode(d, fs::perms::owner_read); }, false},
    {"mode 0000", [](const std::string& d) { return withMode(d, fs::perms::none); }, false},
    {"a link loop",
     [](const std::string& d) {
         // The target is relative to the link's own folder, so the link points at itself and every
         // lookup through it fails, for root too.
         fs::create_symlink("loop", d + "/loop");
         return d + "/loop";
     },
     true},
};
}  // namespace

TEST(Storage, AFolderThatCannotBeUsedIsSaidOnceAndTheGamePlaysOnWithItsValuesInMemory) {
    for (const BadFolder& bad : kBadFolders) {
        SCOPED_TRACE(bad.name);
        if (!bad.failsForRoot && ::geteuid() == 0) continue;  // root lists and reads any folder
        // Kept apart from the folder in use: in the loop row that is base + "/loop", while the
        // permissions restored at the end belong to base.
        const std::string base = freshDataDir();
        DataFolder::set(bad.make(base));
        Log::setEcho(false);
        Log::take();
        {
            KeyValueFile f("save.json");
            EXPECT_FALSE(f.has("music"));  // threw filesystem_error out of the set-aside
            f.setInt("music", 1);
            f.setInt("music", 0);
            // Neither save can reach the disk, so the 0 comes from memory, and the two failed
            // saves together with the failed read may log only one line.
            EXPECT_EQ(f.getInt("music", 5), 0);
        }
        auto lines = Log::take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("save.json unreadable"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("not saved"), std::string::npos) << lines[0];

        GameApp app({DataFolder::get(), GameScene::kSomeTicks});
        app.start();
        Log::setEcho(true);
        EXPECT_EQ(app.world().sceneName(), "LevelScreen");
        // Gives the owner full access again, so the folder can be listed and removed later.
        fs::permissions(base, fs::perms::owner_all);
    }
}
