/*
 * Checks what stored files hold after good saves, failed saves, damaged content and planted links.
 * Each test points the data folder at a fresh directory, often places files there by hand, and
 * then works through KeyValueFile; a second object on the same name shows what really reached the
 * disk. The data folder and the log are shared by the whole process, so the folder is set before a
 * file is used. Where log lines are counted, the log is emptied just before the step under test
 * and its echo is turned back on afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "GameScene.h"
#include "app/GameApp.h"
#include "engine/KeyValueFile.h"
#include "engine/Log.h"
#include "engine/SaveStore.h"

namespace {
// Entries of the data folder whose name holds `part`.
int entriesWith(const std::string& part) {
    int n = 0;
    // Only the file name is searched, so a match in the folder's own path does not count. Each
    // comparison adds 0 or 1.
    for (auto& e : std::filesystem::directory_iterator(DataFolder::get()))
        n += e.path().filename().string().find(part) != std::string::npos;
    return n;
}
}  // namespace

TEST(Storage, ValuesSurviveAReloadAndNoTemporaryFileIsLeft) {
    DataFolder::set(freshDataDir());
    {
        // Gone at the end of the block, so the values below can only come from the file.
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
    // The unnamed stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(DataFolder::get() + "/t.json") << "{\"music\": 1, oops";
    Log::setEcho(false);
    Log::take();
    KeyValueFile f("t.json");
    EXPECT_FALSE(f.has("music"));
    auto lines = Log::take();
    Log::setEcho(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("damaged"), std::string::npos);
    f.setInt("music", 0);  // and writing afterwards repairs it
    KeyValueFile again("t.json");
    // The default of 5 tells a stored 0 from a missing value.
    EXPECT_EQ(again.getInt("music", 5), 0);
}

TEST(Storage, AFailedSaveKeepsTheOldFileAndSaysSo) {
    DataFolder::set(freshDataDir());
    KeyValueFile f("t.json");
    f.setInt("music", 1);
    // A file size limit below the new file's size: the write fails part way (root included).
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // Only the soft limit is lowered; the hard one stays, so the old value can be put back.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    Log::setEcho(false);
    Log::take();
    f.setString("jsonversion", "a value longer than the limit");
    auto lines = Log::take();
    // Echo, limit and handler are restored before the first ASSERT, which returns on failure and
    // would leave later tests under a limit of four bytes.
    Log::setEcho(true);
    ::setrlimit(RLIMIT_FSIZE, &saved);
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
    // Puts the bad entry at a path where nothing exists yet.
    std::function<void(const std::string& path)> make;
    // The part of the log line that directly follows the file name.
    const char* logged;
    // The type of the entry once set aside, taken without following links, so a link must still be
    // a link.
    fs::file_type keptAs;
};

// The size case is one byte over the cap. In the range case 4294967297 is 2^32 + 1, which would
// wrap to 1 in 32 bits, and -2147483649 is one below the smallest 32-bit int; the log must name
// both keys, while the good "jsonversion" is not listed.
const BadFile kBadFiles[] = {
    {"directory", [](const std::string& p) { fs::create_directory(p); }, "not a regular file",
     fs::file_type::directory},
    {"fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, "not a regular file", fs::file_type::fifo},
    // A link to itself cannot be opened by anyone, root included.
    {"link loop", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }, "unreadable",
     fs::file_type::symlink},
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
        // Made before the bad entry exists, as its path is needed to place it. The file is not
        // read until the first has() below, which is where the log line comes from.
        KeyValueFile f("save.json");
        bad.make(f.path());
        Log::setEcho(false);
        Log::take();
        EXPECT_FALSE(f.has("music"));
        auto lines = Log::take();
        Log::setEcho(true);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("save.json ") + bad.logged), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("kept as save.json.damaged"), std::string::npos) << lines[0];
        // symlink_status looks at the entry itself; following the looping link would fail.
        EXPECT_EQ(fs::symlink_status(f.path() + ".damaged").type(), bad.keptAs);

        f.setInt("music", 1);
        // The save must make a new regular file, not write into whatever stood there.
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
    // The second round damages the same name again while the first copy is still there, so it has
    // to be kept as ".damaged-2".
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
    std::getline(first, a);
    std::getline(second, b);
    // The copies hold the original text unchanged, including the number that could not be used.
    EXPECT_EQ(a, original);
    EXPECT_EQ(b, original);
}

TEST(Storage, AnAppStartsWithSpecialFilesInPlaceOfItsStoredFiles) {
    const std::string dir = freshDataDir();
    fs::create_directory(dir + "/save.json");
    ::mkfifo((dir + "/settings.json").c_str(), 0600);  // hung the start for ever
    Log::setEcho(false);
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
    // If a save wrote through one of the links below, this text would be replaced.
    std::ofstream(outside) << "keep me";
    KeyValueFile f("t.json");
    // The names a save might write to: the old predictable one and a few of the new shape.
    for (const std::string& suffix : {".tmp" + std::to_string(::getpid()), std::string(".tmp-AAAAAA"), std::string(".tmp")})
        fs::create_symlink(outside, f.path() + suffix);
    f.setInt("music", 1);
    std::ifstream in(outside);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "keep me");
    // The save itself must also succeed, although some temporary names are already taken.
    EXPECT_EQ(KeyValueFile("t.json").getInt("music"), 1);
}

TEST(Storage, TemporaryFilesLeftByACrashGoAtStartButWhatTheyLinkToStays) {
    const std::string dir = freshDataDir();
    const std::string outside = freshDataDir() + "/precious.txt";
    std::ofstream(outside) << "keep me";
    // Leftovers in three shapes of name, then one that is a link. All are in place before the
    // folder is set, because setting it is what clears them.
    std::ofstream(dir + "/save.json.tmp-k3J9aZ") << "{";
    std::ofstream(dir + "/settings.json.tmp4242") << "{";
    std::ofstream(dir + "/.write-Q1w2E3") << "png";
    fs::create_symlink(outside, dir + "/save.json.tmp-linked");
    std::ofstream(dir + "/save.json") << "{\"music\": 1}";
    DataFolder::set(dir);
    EXPECT_EQ(entriesWith(".tmp"), 0);
    EXPECT_EQ(entriesWith(".write-"), 0);
    // Removing the link must not remove the file it points to.
    EXPECT_TRUE(fs::is_regular_file(outside));
    // A stored file beside the leftovers keeps its values.
    EXPECT_EQ(KeyValueFile("save.json").getInt("music"), 1);
}
