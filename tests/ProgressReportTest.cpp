// The progress page's figures and the CSV export, from a fixture record.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/core/Log.h"
#include "learning/CsvExport.h"
#include "learning/Learning.h"
#include "learning/LearningRecord.h"
#include "learning/ProgressReport.h"
#include "GameScene.h"

namespace {
constexpr int64_t kDay = ProgressReport::kTicksPerDay;
constexpr int64_t kSecond = 10000000;
// 2026-12-23 09:00, as the driver's clock.
constexpr int64_t kNow = GameScene::kSomeTicks;

Answer given(const std::string& family, const std::string& item, const std::string& answer, bool right, int tries,
             int64_t at, const std::string& game = "") {
    Answer a;
    a.profile = 1;
    a.at = at;
    a.family = family;
    a.game = game.empty() ? family : game;
    a.item = item;
    a.answer = answer;
    a.right = right;
    a.tries = tries;
    a.seconds = 2.25;
    return a;
}
}  // namespace

TEST(ProgressReport, FiguresOfAFixtureRecord) {
    Log::setEcho(false);
    LearningRecord r;
    r.open(freshDataDir() + "/learning.db");
    // Today: a visit of 10 minutes, one of yesterday of 5, one of 8 days ago of 20.
    r.endSession(r.beginSession(1, "Tenses", kNow - 600 * kSecond), kNow);
    r.endSession(r.beginSession(1, "Tenses", kNow - kDay), kNow - kDay + 300 * kSecond);
    r.endSession(r.beginSession(1, "Tenses", kNow - 8 * kDay), kNow - 8 * kDay + 1200 * kSecond);
    r.endSession(r.beginSession(2, "Tenses", kNow - 100 * kSecond), kNow);  // another child
    // Tenses: "ran" missed then right; "swam" right at once; "ran" right at once later.
    r.add(given("Tenses", "I ran.", "present", false, 1, kNow - 500 * kSecond));
    r.add(given("Tenses", "I ran.", "past", true, 2, kNow - 499 * kSecond));
    r.add(given("Tenses", "I swam.", "past", true, 1, kNow - 400 * kSecond));
    r.add(given("Tenses", "I ran.", "past", true, 1, kNow - kDay));
    // Factors, 13 days ago: 12 asked, 5 and 7 picked wrongly, 3 and 4 right.
    const int64_t old = kNow - 13 * kDay;
    r.add(given("Factors", "Find the factors 12", "5", false, 1, old));
    r.add(given("Factors", "Find the factors 12", "7", false, 2, old + 1));
    r.add(given("Factors", "Find the factors 12", "3", true, 3, old + 2));
    r.add(given("Factors", "Find the factors 12", "4", true, 4, old + 3));
    // 14 days ago: outside the chart, inside the totals. Missed and never found.
    r.add(given("Factors", "Find the factors 9", "2", false, 1, kNow - 14 * kDay));
    Answer other = given("Tenses", "I ran.", "future", false, 1, kNow);
    other.profile = 2;
    r.add(other);

    ProgressReport p = ProgressReport::build(r, 1, kNow);
    EXPECT_DOUBLE_EQ(p.secondsToday, 600);
    EXPECT_DOUBLE_EQ(p.secondsWeek, 900);
    EXPECT_EQ(p.questions, 5);  // counted at their first answers
    ASSERT_EQ(p.families.size(), 2u);
    EXPECT_EQ(p.families[0].name, "Factors");
    EXPECT_EQ(p.families[0].questions, 2);
    EXPECT_EQ(p.families[0].firstTry, 0);
    EXPECT_EQ(p.families[0].mastered, 0);
    EXPECT_EQ(p.families[1].name, "Tenses");
    EXPECT_EQ(p.families[1].questions, 3);
    EXPECT_EQ(p.families[1].firstTry, 2);
    EXPECT_EQ(p.families[1].percentFirstTry(), 67);
    EXPECT_EQ(p.families[1].mastered, 2);  // "I ran." and "I swam.", once each
    ASSERT_EQ(p.perDay.size(), 14u);
    EXPECT_EQ(p.perDay[13], 2);  // today
    EXPECT_EQ(p.perDay[12], 1);  // yesterday
    EXPECT_EQ(p.perDay[0], 1);   // 13 days ago; 14 days ago is off the chart
    ASSERT_EQ(p.mostMissed.size(), 3u);
    EXPECT_EQ(p.mostMissed[0].item, "Find the factors 12");
    EXPECT_EQ(p.mostMissed[0].misses, 2);
    EXPECT_EQ(p.mostMissed[0].rightAnswer, "3, 4");
    // A tie: the one missed last comes first; one never answered right has no answer to show.
    EXPECT_EQ(p.mostMissed[1].item, "Find the factors 9");
    EXPECT_EQ(p.mostMissed[1].rightAnswer, "");
    EXPECT_EQ(p.mostMissed[2].item, "I ran.");
    EXPECT_EQ(p.mostMissed[2].rightAnswer, "past");

    ProgressReport none = ProgressReport::build(r, 5, kNow);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(none.mostMissed.empty());
    EXPECT_EQ(none.perDay, std::vector<int>(14, 0));
}

TEST(CsvExport, ACsvParserReadsBackTheRecordAsStored) {
    Log::setEcho(false);
    const std::string dir = freshDataDir();
    LearningRecord r;
    r.open(dir + "/learning.db");
    // Fields that need quoting: commas, quotes, line breaks, and letters beyond ASCII.
    r.add(given("Context Clues", "The dog, \"Rex\", barked.", "bark", true, 1, kNow));
    r.add(given("Tenses", "Line one\nline two", "Zoë's \"café\"", false, 2, kNow + 15 * kSecond));
    r.add(given("Addition and Subtraction", "3 + 4 =", "7", true, 1, kNow + 30 * kSecond));
    const auto answers = r.answers(1);
    const std::string csvPath = dir + "/out.csv";
    std::ofstream(csvPath, std::ios::binary) << CsvExport::text(answers);

    // Python's csv module, strict about RFC 4180 quoting, turns it into JSON for the comparison.
    const std::string command = "python3 -c 'import csv,json,sys; f=open(sys.argv[1], newline=\"\", encoding=\"utf-8\");"
                                " print(json.dumps(list(csv.reader(f, strict=True))))' " + csvPath;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    for (int c; (c = std::fgetc(pipe)) != EOF;) out += char(c);
    ASSERT_EQ(pclose(pipe), 0);
    auto rows = nlohmann::json::parse(out);
    ASSERT_EQ(rows.size(), answers.size() + 1);
    EXPECT_EQ(rows[0], nlohmann::json({"time", "family", "game", "item", "answer", "right", "tries", "seconds", "heard again"}));
    for (size_t i = 0; i < answers.size(); ++i) {
        const auto& row = rows[i + 1];
        const Answer& a = answers[i];
        EXPECT_EQ(row[1], a.family);
        EXPECT_EQ(row[2], a.game);
        EXPECT_EQ(row[3], a.item);
        EXPECT_EQ(row[4], a.answer);
        EXPECT_EQ(row[5], a.right ? "yes" : "no");
        EXPECT_EQ(row[6], std::to_string(a.tries));
        EXPECT_EQ(row[7], "2.25");
        EXPECT_EQ(row[8], "no");
    }
    EXPECT_EQ(rows[1][0], "2026-12-23 09:00:00");
    EXPECT_EQ(rows[2][0], "2026-12-23 09:00:15");
}

TEST(CsvExport, TheFileIsNamedAfterTheChildAndTheDateAndStaysInTheDataFolder) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"Ana", "Ana-2026-12-23.csv"},
        {"Mary Jo", "Mary_Jo-2026-12-23.csv"},
        {"../../etc/passwd", "______etc_passwd-2026-12-23.csv"},
        {".hidden", "_hidden-2026-12-23.csv"},
        {"", "child-2026-12-23.csv"},
        {"...", "child-2026-12-23.csv"},
        {"Zoë", "Zo__-2026-12-23.csv"},
    };
    for (const Case& c : cases) EXPECT_EQ(CsvExport::fileName(c.name, kNow), c.file) << c.name;
    EXPECT_EQ(CsvExport::dateTime(0), "0001-01-01 00:00:00");
    EXPECT_EQ(CsvExport::dateTime(kNow + 59 * kSecond), "2026-12-23 09:00:59");
    // 2024-02-29, a leap day.
    EXPECT_EQ(CsvExport::dateTime(kNow - 1028 * kDay).substr(0, 10), "2024-02-29");

    GameScene s;
    Learning& learning = Learning::of(s.world());
    learning.rename(learning.child().id, "../Ana");
    const std::string where = learning.exportRecord(learning.child().id);
    EXPECT_EQ(where, DataFolder::get() + "/___Ana-2026-12-23.csv");
    EXPECT_TRUE(std::filesystem::exists(where));
    learning.forgetRecord(learning.child().id);
    EXPECT_TRUE(learning.record().answers(learning.child().id).empty());
}
