// What the game costs while nobody touches it: processor time, world frames, presented frames and
// pixels sent to the display a second, in a real window on a virtual X display (Xvfb, no window
// manager, software drawing). The level screen at rest, the loading bar, and game scenes waiting
// for an answer; TuxMath's idle menu beside them when it is installed, measured in the same run.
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

struct Stats {
    long ticks = 0, presents = 0;
    long long pixels = 0;
    bool seen = false;
};

struct Sample {
    double cpuSeconds = 0;
    Stats stats;
};

// Processor time of one process, user and system, from the scheduler's nanosecond count.
double cpuSeconds(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    f >> ns;
    return ns / 1e9;
}

class Child {
public:
    Child(const std::vector<std::string>& argv, const std::string& display, const std::string& dataDir) {
        int fd[2];
        if (pipe(fd) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fd[1], STDOUT_FILENO);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            close(fd[0]);
            close(fd[1]);
            setenv("DISPLAY", display.c_str(), 1);
            unsetenv("WAYLAND_DISPLAY");
            unsetenv("SDL_VIDEODRIVER");
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("BRIGHTOWL_STATS", "1", 1);
            setenv("HOME", dataDir.c_str(), 1);  // TuxMath keeps its options there
            std::vector<char*> args;
            for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
        close(fd[1]);
        out_ = fd[0];
        fcntl(out_, F_SETFL, O_NONBLOCK);
        start_ = Clock::now();
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status;
            waitpid(pid_, &status, 0);
        }
        if (out_ >= 0) close(out_);
    }
    bool ok() const { return pid_ > 0; }
    // Sleeps until `seconds` after the start, reading what the program printed meanwhile.
    Sample at(double seconds) {
        auto due = start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Clock::now() < due) {
            pollfd p{out_, POLLIN, 0};
            int ms = int(std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count()) + 1;
            if (poll(&p, 1, ms) > 0) drain();
        }
        drain();
        return {cpuSeconds(pid_), last_};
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
    pid_t pid_ = -1;
    int out_ = -1;
    Clock::time_point start_;
    std::string text_;
    Stats last_;
};

struct Row {
    double cpuPercent = 0, ticks = 0, presents = 0, megapixels = 0;
    bool stats = false;
};

Row measure(const std::vector<std::string>& argv, double from, double to, const std::string& display, const std::string& data) {
    Child child(argv, display, data);
    Row r;
    if (!child.ok()) return r;
    Sample a = child.at(from), b = child.at(to);
    double span = to - from;
    r.cpuPercent = 100 * (b.cpuSeconds - a.cpuSeconds) / span;
    r.stats = b.stats.seen;  // none printed yet at the start: all counts still zero
    r.ticks = double(b.stats.ticks - a.stats.ticks) / span;
    r.presents = double(b.stats.presents - a.stats.presents) / span;
    r.megapixels = double(b.stats.pixels - a.stats.pixels) / span / 1e6;
    return r;
}

void print(const std::string& what, const Row& r) {
    if (r.stats)
        std::printf("  %-44s %6.2f %% CPU  %6.1f frames/s  %6.1f presents/s  %7.2f Mpx/s\n", what.c_str(), r.cpuPercent, r.ticks,
                    r.presents, r.megapixels);
    else
        std::printf("  %-44s %6.2f %% CPU\n", what.c_str(), r.cpuPercent);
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
    char folder[] = "/tmp/brightowl-rest-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    std::printf("Xvfb %s, 1920x1080, no window manager; software drawing; %d scenes, one program after another\n",
                x.display().c_str(), int(kScenes.size()));
    const char* tuxmath = "/usr/games/tuxmath";
    bool peer = access(tuxmath, X_OK) == 0;
    for (const Scene& scene : kScenes) {
        std::printf("%s (%.1f s to %.1f s after start):\n", scene.name, scene.from, scene.to);
        for (const auto& program : programs) {
            std::vector<std::string> args{program, "--data-dir", folder};
            args.insert(args.end(), scene.args.begin(), scene.args.end());
            print(program, measure(args, scene.from, scene.to, x.display(), folder));
        }
        if (peer && scene.args.empty())
            print("TuxMath idle menu", measure({tuxmath, "--windowed", "--nosound"}, scene.from, scene.to, x.display(), folder));
    }
    std::string cleanup = std::string("rm -rf '") + folder + "'";
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "left %s behind\n", folder);
    return 0;
}
