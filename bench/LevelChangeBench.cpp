// What a tap on a level tile costs: processor time from the tap on a settled level screen until
// the game has come up and read its first question, for four families (the loading screen, the loading bar, the game
// scene and the voice), full screen at 1920x1080 in a real window on a virtual X display (Xvfb,
// no window manager, software drawing). The tap is a real pointer press and release sent through
// the X server (XTest), so every build is measured the same way.
//
// Threads are timed by the scheduler, to the nanosecond; the X server in hundredths. Beside all
// threads and the main one (the scene change, the pictures, the drawing), the others are shown:
// the voice's, which reads the first question aloud, with the downloads'; and SDL's sound mixer.
//
// Each program keeps one data folder for all its runs: the first run starts from an empty one
// (a first start on a new device), the later ones find what earlier runs kept there. Runs are
// interleaved between the programs; the figures are median and spread.
//
//   bench_level_change [program ...]      (several programs: compared side by side)
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../tests/Xvfb.h"
#include "BenchProcess.h"

namespace {
constexpr int kWidth = 1920, kHeight = 1080;
// Tiles on the level screen at 1920x1080: families whose first lines are short and long.
struct Tile {
    const char* family;
    int x, y;
};
constexpr Tile kTiles[] = {
    {"Animal Groups", 461, 349},
    {"Multiplication", 1418, 349},
    {"Dictionary", 461, 633},
    {"Addition and Subtraction", 781, 633},
};
constexpr double kSettle = 4.0;  // s from the start to the tap: the level screen is at rest
constexpr double kAfter = 5.0;   // s from the tap: loading bar (about 2.5 s), game, first question read
constexpr int kWarmRuns = 4;
constexpr const char* kSoundThreads = "SDLAudio";  // SDL names its audio threads so

bool tap(const std::string& display, int x, int y) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    int event = 0, error = 0, major = 0, minor = 0;
    bool ok = XTestQueryExtension(d, &event, &error, &major, &minor);
    if (ok) {
        XTestFakeMotionEvent(d, 0, x, y, CurrentTime);
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(80));  // a child's tap, not a flick
        XTestFakeButtonEvent(d, 1, False, CurrentTime);
        XSync(d, False);
    }
    XCloseDisplay(d);
    return ok;
}

struct Run {
    double all = -1, main = -1, sound = -1, server = -1;  // seconds of processor time from the tap
    double others() const { return all - main - sound; }
};

Run measure(const std::string& program, const std::string& data, const std::string& settings, const Xvfb& x,
            const Tile& tile) {
    bench::Process p({program, "--fullscreen", "--data-dir", data, "--settings", settings}, x.display(), data);
    Run r;
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
    if (!p.running()) return r;
    const double all = bench::threadsSeconds(p.pid()), main = bench::threadSeconds(p.pid(), p.pid());
    const double sound = bench::threadsSeconds(p.pid(), kSoundThreads);
    const double server = bench::cpuSeconds(x.pid());
    if (!tap(x.display(), tile.x, tile.y)) return r;
    std::this_thread::sleep_for(std::chrono::duration<double>(kAfter));
    if (!p.running()) return r;
    r.all = bench::threadsSeconds(p.pid()) - all;
    r.main = bench::threadSeconds(p.pid(), p.pid()) - main;
    r.sound = bench::threadsSeconds(p.pid(), kSoundThreads) - sound;
    r.server = bench::cpuSeconds(x.pid()) - server;
    return r;
}

void print(const char* what, const std::vector<Run>& runs) {
    std::vector<double> all, main, others, sound, server;
    for (const Run& r : runs)
        if (r.all >= 0)
            all.push_back(r.all), main.push_back(r.main), others.push_back(r.others()), sound.push_back(r.sound),
                server.push_back(r.server);
    if (all.empty()) {
        std::printf("    %-10s no run reached the game\n", what);
        return;
    }
    auto a = bench::median(all), m = bench::median(main), o = bench::median(others), s = bench::median(sound);
    auto x = bench::median(server);
    std::printf("    %-10s all threads %.3f s (%.3f-%.3f)  main thread %.3f s (%.3f-%.3f)  voice and downloads %.3f s  "
                "mixer %.3f s  X server %.2f s  [%zu run%s]\n",
                what, a.median, a.low, a.high, m.median, m.low, m.high, o.median, s.median, x.median, all.size(),
                all.size() == 1 ? "" : "s");
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) programs.push_back(argv[i]);
    if (programs.empty()) programs.push_back(BRIGHTOWL_PROGRAM);
    Xvfb x(kWidth, kHeight);
    if (x.display().empty()) {
        std::printf("no Xvfb: install the xvfb package to run this benchmark\n");
        return 1;
    }
    char folder[] = "/tmp/brightowl-change-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string settings = std::string(folder) + "/settings.json";
    if (!bench::writeOfflineSettings(settings)) return 1;
    std::printf("Xvfb %s, %dx%d full screen, no window manager; software drawing; a tap on a tile %.0f s after the "
                "start, measured for %.0f s; for each tile 1 first run (an empty data folder) and %d later runs each, "
                "interleaved\n",
                x.display().c_str(), kWidth, kHeight, kSettle, kAfter, kWarmRuns);
    int n = 0;
    for (const Tile& tile : kTiles) {
        std::vector<std::vector<Run>> first(programs.size()), later(programs.size());
        for (int run = 0; run <= kWarmRuns; ++run) {
            for (size_t p = 0; p < programs.size(); ++p) {
                const std::string data = std::string(folder) + "/data" + std::to_string(n) + "-" + std::to_string(p);
                (run == 0 ? first : later)[p].push_back(measure(programs[p], data, settings, x, tile));
            }
        }
        ++n;
        std::printf("%s:\n", tile.family);
        for (size_t p = 0; p < programs.size(); ++p) {
            std::printf("  %s\n", programs[p].c_str());
            print("first run", first[p]);
            print("later runs", later[p]);
        }
        std::fflush(stdout);
    }
    std::error_code ec;
    if (std::filesystem::remove_all(folder, ec); ec) std::fprintf(stderr, "left %s behind\n", folder);
    return 0;
}
