// What the game costs while nobody touches it: processor time of all its threads and of the X
// server beside it, world frames, presented frames and pixels sent to the display a second, full
// screen in a real window on a virtual X display (Xvfb, no window manager, software drawing). The
// level screen at rest, the loading bar, and game scenes waiting for an answer, each run three
// times, interleaved with the other programs and the peer (TuxMath's menu beside the level
// screen, its demo game beside the games, at the same size), given as median and spread.
//
//   bench_rest_cpu [program ...]      (several programs: compared side by side, e.g. before/after)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/Xvfb.h"
#include "BenchProcess.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Scene {
    const char* name;
    std::vector<std::string> args;
    double from, to;  // seconds after the start of the process
};

// The level screen needs no arguments; --level N goes through the loading bar into a game.
const std::vector<Scene> kScenes = {
    {"level screen at rest", {}, 4, 14},
    {"loading bar", {"--level", "6"}, 0.4, 2.4},
    {"dictionary waiting", {"--level", "6"}, 8, 18},
    {"animals waiting", {"--level", "1"}, 8, 18},
    {"multiplication waiting", {"--level", "4"}, 8, 18},
    {"add & subtract waiting", {"--level", "7"}, 8, 18},
};

constexpr int kRuns = 3;

struct Stats {
    long ticks = 0, presents = 0;
    long long pixels = 0;
    bool seen = false;
};

struct Sample {
    double cpuSeconds = 0;  // every thread of the program
    Stats stats;
};

class Child {
public:
    Child(const std::vector<std::string>& argv, const std::string& display, const std::string& dataDir)
        : process_(argv, display, dataDir, &out_) {
        if (out_ >= 0) fcntl(out_, F_SETFL, O_NONBLOCK);
        start_ = Clock::now();
    }
    ~Child() {
        process_.stop();
        if (out_ >= 0) close(out_);
    }
    bool ok() const { return process_.pid() > 0 && out_ >= 0; }
    // Sleeps until `seconds` after the start, reading what the program printed meanwhile.
    Sample at(double seconds) {
        auto due = start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Clock::now() < due) {
            pollfd p{out_, POLLIN, 0};
            int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count()) + 1;
            if (poll(&p, 1, ms) > 0) drain();
        }
        drain();
        return {bench::cpuSeconds(process_.pid()), last_};
    }

private:
    void drain() {
        char buf[4096];
        ssize_t n;
        while ((n = read(out_, buf, sizeof buf)) > 0) text_.append(buf, size_t(n));
        size_t end;
        while ((end = text_.find('\n')) != std::string::npos) {
            std::string line = text_.substr(0, end);
            text_.erase(0, end + 1);
            Stats s;
            if (std::sscanf(line.c_str(), "stats ticks %ld presents %ld pixels %lld", &s.ticks, &s.presents, &s.pixels) == 3) {
                s.seen = true;
                last_ = s;
            }
        }
    }
    int out_ = -1;
    bench::Process process_;
    Clock::time_point start_;
    std::string text_;
    Stats last_;
};

struct Row {
    double cpuPercent = 0, xPercent = 0, ticks = 0, presents = 0, megapixels = 0;
    bool stats = false;
};

Row measure(const std::vector<std::string>& argv, double from, double to, const Xvfb& x, const std::string& data) {
    Child child(argv, x.display(), data);
    Row r;
    if (!child.ok()) return r;
    Sample a = child.at(from);
    double xa = bench::cpuSeconds(x.pid());
    Sample b = child.at(to);
    double xb = bench::cpuSeconds(x.pid());
    double span = to - from;
    r.cpuPercent = 100 * (b.cpuSeconds - a.cpuSeconds) / span;
    r.xPercent = 100 * (xb - xa) / span;
    r.stats = b.stats.seen;  // none printed yet at the start: all counts still zero
    r.ticks = double(b.stats.ticks - a.stats.ticks) / span;
    r.presents = double(b.stats.presents - a.stats.presents) / span;
    r.megapixels = double(b.stats.pixels - a.stats.pixels) / span / 1e6;
    return r;
}

void print(const std::string& what, const std::vector<Row>& runs) {
    std::vector<double> cpu, xcpu, ticks, presents, mpx;
    for (const Row& r : runs) {
        cpu.push_back(r.cpuPercent);
        xcpu.push_back(r.xPercent);
        ticks.push_back(r.ticks);
        presents.push_back(r.presents);
        mpx.push_back(r.megapixels);
    }
    auto c = bench::median(cpu), xs = bench::median(xcpu);
    std::printf("  %-40s %6.2f %% CPU (%5.2f-%5.2f)  X server %5.2f %% (%5.2f-%5.2f)", what.c_str(), c.median, c.low, c.high,
                xs.median, xs.low, xs.high);
    if (!runs.empty() && runs.front().stats)
        std::printf("  %5.1f frames/s  %5.1f presents/s  %6.2f Mpx/s", bench::median(ticks).median,
                    bench::median(presents).median, bench::median(mpx).median);
    std::printf("\n");
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) programs.push_back(argv[i]);
    if (programs.empty()) programs.push_back(BRIGHTOWL_PROGRAM);
    Xvfb x(1920, 1080);
    if (x.display().empty()) {
        std::printf("no Xvfb: install the xvfb package to run this benchmark\n");
        return 1;
    }
    setenv("BRIGHTOWL_STATS", "1", 1);  // the game prints its frame counts
    char folder[] = "/tmp/brightowl-rest-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const char* tuxmath = "/usr/games/tuxmath";
    bool peer = access(tuxmath, X_OK) == 0;
    std::printf("Xvfb %s, 1920x1080 full screen, no window manager; software drawing; %d scenes, %d runs each, "
                "interleaved%s\n",
                x.display().c_str(), int(kScenes.size()), kRuns, peer ? ", TuxMath beside" : " (no TuxMath installed)");
    for (const Scene& scene : kScenes) {
        std::printf("%s (%.1f s to %.1f s after start):\n", scene.name, scene.from, scene.to);
        // the peer has a menu and a game, not a loading bar
        bool peerMenu = scene.args.empty(), peerGame = scene.from >= 8;
        std::vector<std::string> peerArgs{tuxmath, "--fullscreen", "--nosound"};
        if (peerGame) peerArgs.push_back("--demo");
        std::vector<std::vector<Row>> rows(programs.size());
        std::vector<Row> peerRows;
        for (int run = 0; run < kRuns; ++run) {
            for (size_t p = 0; p < programs.size(); ++p) {
                std::vector<std::string> args{programs[p], "--fullscreen", "--data-dir", folder};
                args.insert(args.end(), scene.args.begin(), scene.args.end());
                rows[p].push_back(measure(args, scene.from, scene.to, x, folder));
            }
            if (peer && (peerMenu || peerGame)) peerRows.push_back(measure(peerArgs, scene.from, scene.to, x, folder));
        }
        for (size_t p = 0; p < programs.size(); ++p) print(programs[p], rows[p]);
        if (!peerRows.empty()) print(peerMenu ? "TuxMath menu" : "TuxMath demo game", peerRows);
    }
    std::string cleanup = std::string("rm -rf '") + folder + "'";
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "left %s behind\n", folder);
    return 0;
}
