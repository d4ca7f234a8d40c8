// Runs the game with --first-frame several times and reports the time to its first presented
// frame and its peak memory: on the offscreen video driver, and on the real display if there is one.
// Then runs it on, and reports its peak and resident memory at the first frame and again 6 s later,
// once sound, music and the promo pictures have settled.
//
//   bench_startup [program] [runs]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "BenchProcess.h"

namespace {
struct Run {
    double reportedMs = -1;  // what the game measured from its own start
    double wallMs = -1;      // from starting the process to reading its line
    long peakRssKb = -1;
};

bool runOnce(const std::string& program, const std::string& dataDir, bool offscreen, Run& out) {
    int pipeFd[2];
    if (pipe(pipeFd) != 0) return false;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(pipeFd[1], STDOUT_FILENO);
        close(pipeFd[0]);
        close(pipeFd[1]);
        if (offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        else unsetenv("SDL_VIDEODRIVER");
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // sound-card probing is not what is measured
        execl(program.c_str(), program.c_str(), "--first-frame", "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFd[1]);
    std::string text;
    char buf[512];
    ssize_t n;
    while ((n = read(pipeFd[0], buf, sizeof buf)) > 0) {
        text.append(buf, size_t(n));
        if (out.wallMs < 0 && text.find("first-frame-ms") != std::string::npos && text.find('\n', text.find("first-frame-ms")) != std::string::npos)
            out.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    close(pipeFd[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    auto at = text.find("first-frame-ms");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "run failed (status %d): %s\n", status, text.c_str());
        return false;
    }
    std::sscanf(text.c_str() + at, "first-frame-ms %lf peak-rss-kb %ld", &out.reportedMs, &out.peakRssKb);
    if (out.peakRssKb < 0) out.peakRssKb = usage.ru_maxrss;
    return true;
}

template <class T>
void report(const char* what, std::vector<T> v, const char* unit) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    double median = n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
    std::printf("  %-26s median %8.1f  min %8.1f  max %8.1f %s\n", what, median, double(v.front()), double(v.back()), unit);
}

struct Memory {
    std::vector<double> peakAtFirst, residentAtFirst, peakLater, residentLater;  // MiB
};

// One run left running: memory when the first frame is due (`firstMs` after the start) and 6 s on.
bool settledOnce(const std::string& program, const std::string& dataDir, double firstMs, Memory& m) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bench::Process p({program, "--data-dir", dataDir}, "", dataDir);
    unsetenv("SDL_VIDEODRIVER");
    auto start = std::chrono::steady_clock::now();
    auto sampleAt = [&](double ms, std::vector<double>& peak, std::vector<double>& resident) {
        std::this_thread::sleep_until(start + std::chrono::microseconds(long(ms * 1000)));
        long hwm = bench::statusKb(p.pid(), "VmHWM"), rss = bench::statusKb(p.pid(), "VmRSS");
        if (hwm < 0 || rss < 0) return false;
        peak.push_back(double(hwm) / 1024);
        resident.push_back(double(rss) / 1024);
        return true;
    };
    return sampleAt(firstMs, m.peakAtFirst, m.residentAtFirst) && sampleAt(firstMs + 6000, m.peakLater, m.residentLater);
}

bool series(const std::string& program, const std::string& dataDir, int runs, bool offscreen) {
    std::printf("%s, %d runs:\n", offscreen ? "offscreen video" : "display", runs);
    std::vector<double> reported, wall;
    std::vector<long> rss;
    for (int i = 0; i < runs; ++i) {
        Run r;
        if (!runOnce(program, dataDir, offscreen, r)) return false;
        reported.push_back(r.reportedMs);
        wall.push_back(r.wallMs);
        rss.push_back(r.peakRssKb);
    }
    report("first frame (in-game)", reported, "ms");
    report("first frame (from spawn)", wall, "ms");
    report("peak RSS", rss, "KiB");
    if (!offscreen) return true;
    std::sort(wall.begin(), wall.end());
    double firstMs = wall[wall.size() / 2];
    Memory m;
    int settledRuns = std::min(runs, 3);
    for (int i = 0; i < settledRuns; ++i)
        if (!settledOnce(program, dataDir, firstMs, m)) return false;
    std::printf("offscreen video, run on, %d runs (at %.0f ms, the median first frame, and 6 s later):\n", settledRuns,
                firstMs);
    report("peak at the first frame", m.peakAtFirst, "MiB");
    report("resident at the first frame", m.residentAtFirst, "MiB");
    report("peak 6 s later", m.peakLater, "MiB");
    report("resident 6 s later", m.residentLater, "MiB");
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    std::string program = argc > 1 && *argv[1] ? argv[1] : BRIGHTOWL_PROGRAM;
    int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    // a save folder of its own: the player's progress is neither read nor touched
    char folder[] = "/tmp/brightowl-startup-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    bool ok = series(program, folder, runs, true);
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display && *display) || (wayland && *wayland)) ok = series(program, folder, runs, false) && ok;
    else std::printf("no display: skipped the windowed runs\n");
    std::string cleanup = std::string("rm -rf '") + folder + "'";
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "left %s behind\n", folder);
    return ok ? 0 : 1;
}
