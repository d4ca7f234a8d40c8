// Resident memory 20 s into each scene, full screen in a real window on a virtual X display (Xvfb,
// no window manager, software drawing, the dummy sound card) at 1280x720, 1920x1080 and
// 3840x2160: the level screen, every game family and the feeding scene, all with no publisher to
// reach; then the level screen with the sample publisher served (scripts/publisher on a port of
// its own: ads preloaded, the promo pictures fetched) and the same with the promo panel open
// (`--open promo`), and what the open panel adds; TuxMath's menu and its demo game beside them
// when it is installed. Several scenes run at once on a display, which changes no one's memory,
// only how long the whole takes.
//
//   bench_scene_memory [program ...]   (several programs: side by side, e.g. before and after)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../tests/Xvfb.h"
#include "BenchProcess.h"
#include "SamplePublisher.h"

namespace {
struct Scene {
    std::string name;
    std::vector<std::string> args;  // after the program's own
    bool served = false;            // with the sample publisher, not offline
};

constexpr double kSettleSeconds = 20;
constexpr size_t kAtOnce = 8;

std::vector<Scene> scenes() {
    std::vector<Scene> list{{"level screen", {}}};
    for (int level = 1; level <= 15; ++level) list.push_back({"game " + std::to_string(level), {"--level", std::to_string(level)}});
    list.push_back({"feeding", {"--scene", "FeedingScene"}});
    list.push_back({"level+publisher", {}, true});
    list.push_back({"promo panel open", {"--open", "promo"}, true});
    return list;
}

struct Job {
    std::vector<std::string> argv;
    long rssKb = -1;
};

// Runs the jobs kAtOnce at a time and reads each one's resident memory kSettleSeconds after its
// start; a job without a command stays "-".
void runAll(std::vector<Job>& jobs, const std::string& display, const std::string& home) {
    for (size_t first = 0; first < jobs.size(); first += kAtOnce) {
        std::vector<std::unique_ptr<bench::Process>> running;
        size_t last = std::min(jobs.size(), first + kAtOnce);
        for (size_t i = first; i < last; ++i)
            running.push_back(jobs[i].argv.empty() ? nullptr : std::make_unique<bench::Process>(jobs[i].argv, display, home));
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        for (size_t i = first; i < last; ++i) {
            auto* p = running[i - first].get();
            jobs[i].rssKb = p && p->running() ? bench::statusKb(p->pid(), "VmRSS") : -1;
        }
    }
}

void printCell(long kb) {
    if (kb < 0) std::printf(" %9s", "-");
    else std::printf(" %9.1f", double(kb) / 1024);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) programs.push_back(argv[i]);
    if (programs.empty()) programs.push_back(BRIGHTOWL_PROGRAM);
    const char* tuxmath = "/usr/games/tuxmath";
    bool peer = access(tuxmath, X_OK) == 0;
    char folder[] = "/tmp/brightowl-memory-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    // gone however the run ends
    struct RemovedAtEnd {
        std::string path;
        ~RemovedAtEnd() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
            if (error) std::fprintf(stderr, "left %s behind\n", path.c_str());
        }
    } removed{folder};
    const std::pair<int, int> sizes[] = {{1280, 720}, {1920, 1080}, {3840, 2160}};
    const auto list = scenes();
    std::printf("resident memory (MiB) %.0f s into each scene, full screen on Xvfb, software drawing, %zu at once\n",
                kSettleSeconds, kAtOnce);
    if (!peer) std::printf("(no TuxMath: install the tuxmath package to measure it beside)\n");
    const std::string offline = std::string(folder) + "/offline.json", served = std::string(folder) + "/publisher.json";
    if (!bench::writeOfflineSettings(offline)) return 1;
    bench::SamplePublisher publisher(BRIGHTOWL_SOURCE_DIR);
    if (publisher.ok() && !publisher.settings(served)) {
        std::printf("(could not write %s: no publisher rows)\n", served.c_str());
    } else if (publisher.ok()) {
        std::printf("(sample publisher on 127.0.0.1:%d for the publisher rows; every other row offline)\n", publisher.port());
    } else {
        std::printf("(%s: no publisher rows)\n", publisher.problem().c_str());
    }
    const bool withPublisher = publisher.ok() && access(served.c_str(), R_OK) == 0;
    for (auto [w, h] : sizes) {
        Xvfb x(w, h);
        if (x.display().empty()) {
            std::printf("no Xvfb: install the xvfb package to run this benchmark\n");
            return 1;
        }
        // every program's scenes, and the peer's, in one list, so they share the display's load
        std::vector<Job> jobs;
        for (const auto& program : programs)
            for (const auto& scene : list) {
                std::string data = std::string(folder) + "/" + std::to_string(jobs.size());
                Job j{{program, "--fullscreen", "--data-dir", data, "--settings", scene.served ? served : offline}};
                j.argv.insert(j.argv.end(), scene.args.begin(), scene.args.end());
                if (scene.served && !withPublisher) j.argv.clear();  // printed as "-"
                jobs.push_back(j);
            }
        size_t peerAt = jobs.size();
        if (peer) {
            jobs.push_back({{tuxmath, "--fullscreen", "--nosound"}});
            jobs.push_back({{tuxmath, "--fullscreen", "--nosound", "--demo"}});
        }
        runAll(jobs, x.display(), folder);
        std::printf("\n%dx%d\n  %-16s", w, h, "scene");
        for (size_t p = 0; p < programs.size(); ++p) std::printf(" %9s", ("#" + std::to_string(p + 1)).c_str());
        std::printf("\n");
        for (size_t s = 0; s < list.size(); ++s) {
            std::printf("  %-16s", list[s].name.c_str());
            for (size_t p = 0; p < programs.size(); ++p) printCell(jobs[p * list.size() + s].rssKb);
            std::printf("\n");
        }
        // the last two rows: the level screen with the publisher, closed and open
        std::printf("  %-16s", "promo panel adds");
        for (size_t p = 0; p < programs.size(); ++p) {
            long closed = jobs[p * list.size() + list.size() - 2].rssKb, open = jobs[(p + 1) * list.size() - 1].rssKb;
            if (closed < 0 || open < 0) std::printf(" %9s", "-");
            else std::printf(" %+9.1f", double(open - closed) / 1024);
        }
        std::printf("\n");
        if (peer) {
            std::printf("  %-16s", "TuxMath menu");
            printCell(jobs[peerAt].rssKb);
            std::printf("\n  %-16s", "TuxMath game");
            printCell(jobs[peerAt + 1].rssKb);
            std::printf("\n");
        }
        std::fflush(stdout);
    }
    for (size_t p = 0; p < programs.size(); ++p) std::printf("#%zu %s\n", p + 1, programs[p].c_str());
    return 0;
}
