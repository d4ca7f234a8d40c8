// The real program in driver mode, fed a short session through a pipe, as CI scripts use it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using nlohmann::json;

// The build passes the program's path; BRIGHTOWL_BIN in the environment overrides it.
#ifndef BRIGHTOWL_BIN
#define BRIGHTOWL_BIN ""
#endif

namespace {
// Runs the built program as a separate process and judges it by what it prints, writes and
// returns. programPath() takes a non-empty environment variable before the path compiled in, and
// an empty result means the program is not known. runSession puts driver commands into a file in a
// fresh folder, feeds it to the program through the shell, and hands back the output lines, raw
// and parsed, with the exit status. Driver tests then pick answers by position, so adding or
// removing a command shifts the indices after it. The command line tests build their own shell
// commands and look at the status, the redirected output and the files left behind.
std::string programPath() {
    if (const char* env = std::getenv("BRIGHTOWL_BIN"); env && *env) return env;
    return BRIGHTOWL_BIN;
}

// Inside single quotes the shell treats only the quote itself as special, so each one closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct Session {
    std::vector<json> answers;
    // Shares its indices with `answers`, except that output ending without a newline adds one
    // marked entry here and none there.
    std::vector<std::string> raw;
    // Stays -1 when the program could not be started or was ended by a signal.
    int status = -1;
};

// The clock is fixed unless a test passes its own, so whatever the program derives from it stays
// the same from run to run. If no folder can be made, the session comes back empty with status -1.
Session runSession(const std::vector<std::string>& commands, const std::string& clock = "639336132000000000") {
    std::string pattern = (std::filesystem::temp_directory_path() / "brightowl-session-XXXXXX").string();
    Session s;
    if (!mkdtemp(pattern.data())) return s;
    std::filesystem::path dir = pattern;
    std::filesystem::path input = dir / "commands.txt";
    {
        // The block closes the stream, so the commands are on disk before the program opens them.
        std::ofstream file(input);
        for (auto& c : commands) file << c << '\n';
    }
    // A publisher nobody serves: a sample publisher running on this machine brings no ads here.
    std::filesystem::path settings = dir / "settings.json";
    std::ofstream(settings) << R"({"adConfigUrl": "offline:", "probeUrl": "offline:",
        "localAdsUrl": "offline:", "crossPromoUrl": "offline:"})";
    // popen gives one direction only, so the commands come in by redirection and the pipe carries
    // standard output. Errors go to the test's own error stream and are not part of the answers.
    std::string command = quoted(programPath()) + " --driver --data-dir " + quoted((dir / "data").string()) +
                          " --settings " + quoted(settings.string()) + " --clock " + clock + " < " +
                          quoted(input.string());
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::string line;
        // An int, because a char could not tell EOF from a byte of 0xFF.
        for (int ch; (ch = std::fgetc(pipe)) != EOF;) {
            if (ch != '\n') {
                line += static_cast<char>(ch);
                continue;
            }
            s.raw.push_back(line);
            // With exceptions off, a line that is not JSON becomes a discarded value, which keeps
            // its place and so the indices in step with `raw`.
            s.answers.push_back(json::parse(line, nullptr, false));
            line.clear();
        }
        // An unfinished last line shows in the transcript but does not count as an answer.
        if (!line.empty()) s.raw.push_back(line + " (no newline)");
        // pclose waits for the program to end, so the folder is not removed while it is still in
        // use.
        int st = pclose(pipe);
        s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return s;
}

TEST(DriverSession, ChoosingALevelLoadsTheGameAndTheDriverKeepsGoing) {
    const std::vector<std::string> commands = {
        "scene",                 // 0
        "",                      //   blank: no answer
        "level 17",              //   no such level: refused
        "level -1",              //   no such level: refused
        "level 5",               // 1
        "advance 2.4",           // 2
        "scene",                 // 3
        "find LoadingScene",     // 4
        "advance 0.3",           // 5
        "advance 0.2",           // 6
        "scene",                 // 7
        "jump 3",                // 8
        "advance ten",           // 9
        "scene",                 // 10
        "quit",                  // 11
        "scene",                 //   after quit: never read
    };
    if (programPath().empty()) GTEST_SKIP() << "the path of the brightowl program is not known to this build";
    Session s = runSession(commands);
    std::string transcript;
    for (auto& l : s.raw) transcript += l + "\n";

    // Sixteen commands, less the blank one and the one after quit, make 14 answers.
    ASSERT_EQ(s.answers.size(), 14u) << transcript;
    // The checks below look into the answers by key, which needs objects; a discarded value would
    // fail here with its line number.
    for (size_t i = 0; i < s.answers.size(); ++i)
        ASSERT_TRUE(s.answers[i].is_object()) << "line " << i << " is not a JSON object:\n" << transcript;
    EXPECT_EQ(s.answers[1], json({{"error", "level 17 cannot be chosen now"}})) << transcript;
    EXPECT_TRUE(s.answers[2].contains("error")) << transcript;
    // Erases positions 1 and 2, the two refused levels, so the answer to "level 5" moves from 3 to
    // 1 and 12 answers remain.
    s.answers.erase(s.answers.begin() + 1, s.answers.begin() + 3);  // the numbers above count without them
    EXPECT_EQ(s.answers[0], json({{"scene", "LevelScreen"}})) << transcript;
    EXPECT_EQ(s.answers[1], json({{"ok", true}})) << transcript;
    // Nothing advanced the session before this, so its time is exactly the 2.4 seconds asked for.
    EXPECT_NEAR(s.answers[2].value("time", -1.0), 2.4, 1e-6) << transcript;
    EXPECT_EQ(s.answers[3], json({{"scene", "LevelScreen"}})) << "still loading:\n" << transcript;
    const json& loading = s.answers[4]["object"];
    ASSERT_TRUE(loading.is_object()) << transcript;
    EXPECT_EQ(loading["name"], "LoadingScene");
    EXPECT_EQ(loading["active"], true) << transcript;
    // The advances add up to 2.4 + 0.3 + 0.2 = 2.9 seconds since the level was chosen; at 2.4 the
    // old scene was still there.
    EXPECT_EQ(s.answers[7], json({{"scene", "InGame"}})) << transcript;
    // An unknown command and an amount that is not a number each get an error as their answer, so
    // the positions after them still hold.
    EXPECT_TRUE(s.answers[8].contains("error")) << transcript;
    EXPECT_TRUE(s.answers[9].contains("error")) << transcript;
    EXPECT_EQ(s.answers[10], json({{"scene", "InGame"}})) << "the session goes on after errors:\n" << transcript;
    EXPECT_EQ(s.answers[11], json({{"ok", true}})) << transcript;
    // Refused commands along the way do not change the exit status of a session that ends with
    // quit.
    EXPECT_EQ(s.status, 0) << transcript;
}

// A child trying the ordering game out taps the numbers and lets one go between the rows: no
// wrong sound, no encouragement, and the numbers are back in their places.
TEST(DriverSession, TappingANumberOfTheOrderingGameIsNoAnswer) {
    if (programPath().empty()) GTEST_SKIP() << "the path of the brightowl program is not known to this build";
    // Every number stands on one of the top row's slots, whichever the order.
    const std::vector<std::string> commands = {
        "level 11", "advance 3.2", "dump groupObject", "sounds",
        "tap -1.85 1.02", "tap -0.11 0.39", "drag 1.55 1.02 1.55 -0.2 0.3", "advance 0.5",
        "sounds", "dump groupObject"};
    // The clock is the only thing that differs between these runs, and it decides which game of
    // the level comes up. Up to 40 clocks are tried until the dump shows the one wanted.
    for (long n = 0; n < 40; ++n) {
        Session s = runSession(commands, std::to_string(639336132000000000LL + n * 12345678LL));
        // There is no quit here: the input simply ends, and each of the ten commands must still
        // have been answered.
        ASSERT_EQ(s.answers.size(), commands.size());
        const std::string before = s.answers[2].dump();
        if (before.find("NumbersDragScript") == std::string::npos) continue;  // another game of the family
        std::string transcript;
        for (auto& l : s.raw) transcript += l + "\n";
        // Makes sure the first tap really landed on a number; a tap on empty ground would leave
        // the sounds and places unchanged too and prove nothing.
        EXPECT_EQ(s.answers[4]["hit"], "NumberCircle") << transcript;
        EXPECT_EQ(s.answers[8], json({{"sounds", json::array()}})) << transcript;
        // Same places as before the taps (positions and all).
        EXPECT_EQ(s.answers[9], s.answers[2]) << transcript;
        // One run with the right game is enough.
        return;
    }
    // Without this the test would pass without ever having seen the ordering game.
    FAIL() << "no clock brought up the ordering game";
}

}  // namespace

TEST(DriverSession, AScreenshotThatCannotBeWrittenIsAnErrorAndAFailingExit) {
    if (programPath().empty()) GTEST_SKIP() << "the path of the brightowl program is not known to this build";
    // /dev/full takes the file open and fails the writes: it answered ok, and --screenshot exited 0.
    Session s = runSession({"screenshot /dev/full", "screenshot /nonexistent-folder/x.png", "quit"});
    // At least two, because quit may add an answer of its own; only the two screenshots matter
    // here.
    ASSERT_GE(s.answers.size(), 2u);
    EXPECT_TRUE(s.answers[0].contains("error")) << s.raw[0];
    EXPECT_TRUE(s.answers[1].contains("error")) << s.raw[1];

    std::string pattern = (std::filesystem::temp_directory_path() / "brightowl-shot-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const std::filesystem::path dir = pattern;
    std::ofstream(dir / "settings.json") << R"({"adConfigUrl": "offline:", "probeUrl": "offline:",
        "localAdsUrl": "offline:", "crossPromoUrl": "offline:"})";
    // The same picture through the command line option, where a failure can show only in the exit
    // status.
    auto shoot = [&](const std::string& target) {
        std::string command = quoted(programPath()) + " --data-dir " + quoted((dir / "data").string()) +
                              " --settings " + quoted((dir / "settings.json").string()) + " --size 64x36 --screenshot " +
                              quoted(target) + " 2>/dev/null";
        int st = std::system(command.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    };
    EXPECT_NE(shoot("/dev/full"), 0);
    // The same command with a target that can be written shows that the failure above comes from
    // the target and not from the other options.
    EXPECT_EQ(shoot((dir / "shot.png").string()), 0);
    // file_size throws when the file is missing, which fails the test as well.
    EXPECT_GT(std::filesystem::file_size(dir / "shot.png"), 0u);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

// What a new user types first: the usage on standard output and nothing else; a wrong option
// gets the error, then the same usage, and a failing status.
TEST(CommandLine, HelpPrintsTheUsageWithoutAnErrorAndAWrongOptionFails) {
    if (programPath().empty()) GTEST_SKIP() << "the path of the brightowl program is not known to this build";
    struct Case {
        const char* args;
        // 2 stands for a wrong command line; the test without a display expects 1 for a window
        // that cannot open.
        int status;
        bool errorFirst;
    } cases[] = {{"--help", 0, false},      {"-h", 0, false},
                 {"--bogus", 2, true},      {"--size 12by7", 2, true},
                 {"--open shop", 2, true},  {"--open promo --level 3", 2, true},
                 {"--scene FeedingScene --open promo", 2, true}};
    // A folder of its own: runs side by side must not read each other's output.
    std::string pattern = (std::filesystem::temp_directory_path() / "brightowl-help-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string out = pattern + "/out.txt", err = pattern + "/err.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The arguments stay unquoted so that the shell splits "--size 12by7" in two. Each run
        // truncates both files, so nothing is left over from the case before.
        const std::string command = quoted(programPath()) + " " + c.args + " >" + quoted(out) + " 2>" + quoted(err);
        const int st = std::system(command.c_str());
        // WEXITSTATUS means something only after a normal exit, so this must hold first.
        ASSERT_TRUE(WIFEXITED(st));
        EXPECT_EQ(WEXITSTATUS(st), c.status);
        auto slurp = [](const std::string& path) {
            std::ifstream in(path);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        const std::string printed = slurp(out), complaint = slurp(err);
        if (c.errorFirst) {
            EXPECT_TRUE(printed.empty());
            // rfind with position 0 looks only at the very start, so npos here means that the text
            // does not begin with the usage, though it may follow later.
            EXPECT_EQ(complaint.rfind("usage:", 0), std::string::npos) << "the error comes first:\n" << complaint;
            EXPECT_NE(complaint.find("usage: brightowl"), std::string::npos) << complaint;
        } else {
            EXPECT_TRUE(complaint.empty()) << complaint;
            EXPECT_EQ(printed.rfind("usage: brightowl", 0), 0u) << printed;
            EXPECT_NE(printed.find("--level N"), std::string::npos) << printed;
            EXPECT_NE(printed.find("--open promo"), std::string::npos) << printed;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

TEST(CommandLine, WithNoDisplayTheWindowSaysSoAndFailsWhileScreenshotsNeedNone) {
    if (programPath().empty()) GTEST_SKIP() << "the path of the brightowl program is not known to this build";
    std::string pattern = (std::filesystem::temp_directory_path() / "brightowl-nodisplay-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string dir = pattern, err = dir + "/err.txt", shot = dir + "/shot.png";
    std::ofstream(dir + "/settings.json") << R"({"adConfigUrl": "offline:", "probeUrl": "offline:",
        "localAdsUrl": "offline:", "crossPromoUrl": "offline:"})";
    // No display and no driver named: SDL would fall back to one that shows nothing.
    const std::string bare = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                             quoted(programPath()) + " --data-dir " + quoted(dir + "/data") +
                             " --settings " + quoted(dir + "/settings.json");
    // Only the error stream is kept: it must carry the complaint, while standard output is thrown
    // away.
    int st = std::system((bare + " --first-frame 2>" + quoted(err) + " </dev/null >/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 1);
    std::ifstream in(err);
    const std::string complaint((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The complaint has to name the reason and both ways of running that need no display.
    EXPECT_NE(complaint.find("no display"), std::string::npos) << complaint;
    EXPECT_NE(complaint.find("--screenshot"), std::string::npos) << complaint;
    EXPECT_NE(complaint.find("--driver"), std::string::npos) << complaint;
    EXPECT_EQ(complaint.find("first-frame-ms"), std::string::npos) << "no frame was shown";

    // The same environment and settings as above; only the option differs, so success shows that a
    // screenshot does not depend on a window.
    st = std::system((bare + " --screenshot " + quoted(shot) + " 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

TEST(DriverSession, SoundsGiveTheWordsOfTheReadQuestionAndKeysPressTheKeypad) {
    // Twelve seconds leave time for the whole question to be read before the sounds are asked for.
    // The thirteen commands, quit included, give thirteen answers.
    Session s = runSession({"level 4", "advance 12", "sounds", "texts", "key 7", "key 2", "find ScreenText",
                            "key backspace", "key 5", "find ScreenText", "advance 2", "sounds", "quit"});
    ASSERT_EQ(s.status, 0);
    ASSERT_EQ(s.answers.size(), 13u);
    std::vector<std::string> voice;
    std::string said;
    for (auto& sound : s.answers[2]["sounds"])
        if (sound["source"] == "QuestionAudio") {
            // Other sources are left out and the order is kept, so a clip that is missing, doubled
            // or out of turn fails the comparison below.
            voice.push_back(sound["clip"]);
            if (sound.contains("text")) said = sound["text"];
        }
    // The first question of the family: its introduction, the prompt, then the task as shown.
    EXPECT_EQ(voice, (std::vector<std::string>{"audio/questions/multiply", "audio/questions/fill-the-boxes",
                                               "speech"}));
    // The words spoken must be the very text shown as the instruction at that moment.
    EXPECT_EQ(said, s.answers[3]["instruction"]);
    for (size_t k : {4u, 5u, 7u, 8u}) EXPECT_EQ(s.answers[k], (json{{"taken", true}})) << s.raw[k];
    EXPECT_EQ(s.answers[6]["object"]["components"]["Text"]["text"], "72");
    // After 7 and 2 the text is 72; backspace and 5 leave just 5. Backspace therefore clears the
    // whole entry, since taking off one digit would have given 75.
    EXPECT_EQ(s.answers[9]["object"]["components"]["Text"]["text"], "5");
    // The second list, asked for after the keys and two more seconds, must not hold the speech
    // again.
    for (auto& sound : s.answers[11]["sounds"]) EXPECT_NE(sound["clip"], "speech") << "read once";
}
