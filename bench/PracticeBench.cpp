// Choosing a practising child's next question with 100,000 answers in the record (median and
// worst), and reading the game's schedule from the record when its scene is built, for a record
// spread over the twenty games and for one with every answer in the game asked.
//
//   bench_practice [answers]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "games/choice/DictionaryGame.h"
#include "learning/Learning.h"
#include "learning/Practice.h"
#include "quiz/GameRegistry.h"

#include "RecordTimings.h"

namespace {
using Steady = std::chrono::steady_clock;

// The double representation keeps fractions: 1,500 ns comes back as 1.5.
double us(Steady::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Fills a new database with `total` answers, then opens it through a World's Learning and times
// Practice on it. Above 1, `gamesShared` must not exceed the number of registered games, since it
// bounds an unchecked index into them.
void run(int total, int gamesShared, const char* title) {
    char folder[] = "/tmp/brightowl-practice-XXXXXX";
    if (!mkdtemp(folder)) return;
    const std::string path = std::string(folder) + "/learning.db";
    const ContentTable& table = DictionaryGame::table();
    std::vector<std::string> keys;
    // Column 0 of each row, in table order, so the row number chooseRow returns also indexes
    // `keys`.
    for (const auto& row : table) keys.push_back(row[0]);
    const auto& games = GameRegistry::games();
    {
        // Goes out of scope at the end of this block, before `learning` opens the same path.
        LearningRecord record;
        record.open(path);
        record.addProfile({});
        record.handle();
        for (int i = 0; i < total; ++i) {
            Answer a;
            a.profile = 1;
            // Answers lie 50 s apart and the last is 50 s before kNow; 100,000 of them reach back
            // about 58 days.
            a.at = kNow - int64_t(total - i) * 50 * kTicksPerSecond;
            a.game = gamesShared > 1 ? games[size_t(i % gamesShared)].className : "DictionaryGame";
            a.family = "Dictionary";
            a.item = keys[size_t((i * 7919) % int(keys.size()))];
            a.answer = "?";
            // The unsigned product wraps at 2^32, which breaks up a plain every-third pattern:
            // answer 0 is missed, 1, 2 and 3 are right.
            a.right = (i * 2654435761u) % 3 != 0;
            a.tries = 1 + (i / 2) % 2;
            record.add(a);
        }
    }
    World world;
    world.clock().fix(kNow);
    Learning& learning = Learning::of(world);
    learning.openAt(path);
    learning.setPractice(learning.child().id, true);
    Practice& practice = Practice::of(world);
    // Read when the game scene is built, under the loading bar.
    auto start = Steady::now();
    // Timed apart, before any row is chosen, so this cost stays out of the figures in `next`.
    practice.game("DictionaryGame");
    const double read = us(Steady::now() - start);
    std::vector<double> next;
    start = Steady::now();
    int row = practice.chooseRow("DictionaryGame", keys, "");
    next.push_back(us(Steady::now() - start));
    for (int q = 0; q < 20000; ++q) {
        const std::string avoid = keys[size_t(row)];
        // Each question comes 30 s after the one before, about seven days over the loop. The last
        // row is reported, one in four as missed, before the timer starts, so only the choice is
        // measured.
        world.clock().fix(kNow + q * 30 * kTicksPerSecond);
        learning.questionPut(0);
        learning.report("Dictionary", "DictionaryGame", avoid, "?", q % 4 != 0, 1);
        start = Steady::now();
        row = practice.chooseRow("DictionaryGame", keys, avoid);
        next.push_back(us(Steady::now() - start));
    }
    std::printf("%s (%d answers, %d of them in the game asked):\n", title, total,
                gamesShared > 1 ? total / gamesShared : total);
    std::printf("%-44s %9.2f us\n", "schedule read from the record (scene build)", read);
    printTimings("choosing the next question (target 50 / 1000)", next, "us");
    std::filesystem::remove_all(folder);
}
}  // namespace

int main(int argc, char** argv) {
    // A smaller count, or text that atoi reads as 0, becomes 1000.
    const int total = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    Log::setEcho(false);
    run(total, int(GameRegistry::games().size()), "spread over the games");
    run(total, 1, "all in one game");
    return 0;
}
