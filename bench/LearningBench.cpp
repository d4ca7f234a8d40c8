// The learning record with a large history: the cost of recording one answer (median and worst),
// the file's size after 100,000 answers, adding up the progress page from them, and the game's
// start-up (its first frame) with that record in its data folder.
//
//   bench_learning [answers]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "learning/LearningRecord.h"
#include "learning/ProgressReport.h"

#include "RecordTimings.h"

namespace {
using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Answers as a child gives them: a few families, a few hundred items, a third missed, spread
// over the last 60 days.
Answer answerNumber(int i, int total) {
    static const char* families[] = {"Animal Groups", "Tenses", "Multiplication", "Factors", "Dictionary"};
    Answer a;
    a.profile = 1 + i % 2;
    a.at = kNow - int64_t(total - i) * 50 * kTicksPerSecond;
    a.family = families[i % 5];
    a.game = a.family;
    a.item = "item number " + std::to_string((i * 7919) % 400);
    a.answer = "answer " + std::to_string(i % 9);
    a.tries = 1 + (i / 2) % 3;
    a.right = (i * 2654435761u) % 3 != 0;
    a.seconds = 2.5 + i % 7;
    a.heardAgain = i % 11 == 0;
    return a;
}
}  // namespace

int main(int argc, char** argv) {
    const int total = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    Log::setEcho(false);
    char folder[] = "/tmp/brightowl-learning-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string path = std::string(folder) + "/learning.db";
    std::vector<double> perAnswer, visitEnds;
    perAnswer.reserve(size_t(total));
    {
        LearningRecord record;
        record.open(path);
        // Visits of kVisit answers, as a child plays a family and goes back to the level screen,
        // where the log is folded into the file.
        constexpr int kVisit = 40;
        int64_t visit = 0;
        for (int i = 0; i < total; ++i) {
            Answer a = answerNumber(i, total);
            if (i % kVisit == 0) visit = record.beginSession(a.profile, a.family, a.at);
            auto start = Clock::now();
            record.add(a, visit);
            perAnswer.push_back(ms(Clock::now() - start));
            if (i % kVisit == kVisit - 1) {
                start = Clock::now();
                record.endSession(visit, a.at);
                record.checkpoint();
                visitEnds.push_back(ms(Clock::now() - start));
            }
        }
    }
    std::printf("learning record, %d answers (one frame is 16.7 ms):\n", total);
    printTimings("record one answer", perAnswer, "ms");
    printTimings("end of a visit (log folded in)", visitEnds, "ms");
    std::uintmax_t bytes = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path + suffix, ec);
        if (!ec) bytes += size;
    }
    std::printf("%-34s %9.1f KiB (%.0f bytes an answer)\n", "database size", double(bytes) / 1024,
                double(bytes) / total);

    {
        LearningRecord record;
        auto start = Clock::now();
        record.open(path);
        std::printf("%-34s %9.2f ms\n", "open with its check", ms(Clock::now() - start));
        std::vector<double> builds;
        int questions = 0;
        for (int i = 0; i < 20; ++i) {
            start = Clock::now();
            ProgressReport report = ProgressReport::build(record, 1, kNow);
            builds.push_back(ms(Clock::now() - start));
            questions = report.questions;
        }
        std::printf("(the progress page's child has %d questions)\n", questions);
        printTimings("progress page figures (target 50)", builds, "ms");
    }

    // The whole program, to its first frame, with this record in its data folder.
    std::vector<double> firstFrames;
    for (int run = 0; run < 5; ++run) {
        std::string command = std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '") + BRIGHTOWL_PROGRAM +
                              "' --first-frame --data-dir '" + folder + "' 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) break;
        char line[256] = {};
        double reported = -1;
        while (std::fgets(line, sizeof line, pipe))
            if (std::sscanf(line, "first-frame-ms %lf", &reported) == 1) break;
        while (std::fgets(line, sizeof line, pipe)) {
        }
        if (pclose(pipe) == 0 && reported >= 0) firstFrames.push_back(reported);
    }
    if (!firstFrames.empty()) printTimings("first frame with this record", firstFrames, "ms");
    if (std::getenv("KEEP")) return 0;
    std::string cleanup = std::string("rm -rf '") + folder + "'";
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "left %s behind\n", folder);
    return 0;
}
