// Bright Owl: the desktop program, the automation driver and headless screenshots.
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/GameApp.h"
#include "app/PublisherSettings.h"
#include "driver/Driver.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/DesktopImageCodec.h"

namespace {
struct Args {
    bool driver = false, fullscreen = false, firstFrame = false, help = false;
    std::string dataDir, screenshot, settings;
    std::optional<int64_t> clock;
    int level = -1;
    std::string scene;
    std::string open;  // a panel of the level screen
    double after = 0;
    int width = 1280, height = 720;  // of a screenshot
    bool sized = false;
    bool ok = true;
};

// "1920x1080" -> 1920, 1080; false for anything else.
bool parseSize(const std::string& s, int& width, int& height) {
    // For "1920x1080" x is 4, so usedW must be 4 and usedH must be 9 - 4 - 1 = 4. Comparing the
    // used lengths turns away trailing characters such as "1280x720p", which stoi alone would
    // accept. An empty or non-numeric side makes stoi throw, and parse() catches that.
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    size_t usedW = 0, usedH = 0;
    int w = std::stoi(s.substr(0, x), &usedW), h = std::stoi(s.substr(x + 1), &usedH);
    if (usedW != x || usedH != s.size() - x - 1 || w <= 0 || h <= 0) return false;
    // Written only after every check, so a refused size leaves the caller's defaults alone.
    width = w;
    height = h;
    return true;
}

constexpr const char* kUsage =
    "usage: brightowl [--data-dir DIR] [--settings FILE] [--fullscreen] [--level N | --scene NAME | --open promo]\n"
    "       brightowl --screenshot PATH [--level N | --open promo] [--after SECONDS] [--size WIDTHxHEIGHT]\n"
    "       brightowl --driver [--clock TICKS] [--size WIDTHxHEIGHT] [--open promo]   (commands on standard input)\n"
    "       brightowl --help\n"
    "  --level N   start in a game family (1 to 15; 0 plays them all)\n"
    "  --scene     start in another scene of the level screen's: FeedingScene\n"
    "  --open promo  start on the level screen with the promo panel open, once its pictures are in\n"
    "  --size      the size of screenshots, 1280x720 unless given\n";

Args parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "missing value for " << what << "\n";
                a.ok = false;
                return "";
            }
            return argv[++i];
        };
        try {
            if (arg == "--help" || arg == "-h") a.help = true;
            else if (arg == "--driver") a.driver = true;
            else if (arg == "--fullscreen") a.fullscreen = true;
            else if (arg == "--first-frame") a.firstFrame = true;
            else if (arg == "--data-dir") a.dataDir = value("--data-dir");
            else if (arg == "--settings") a.settings = value("--settings");
            else if (arg == "--clock") a.clock = std::stoll(value("--clock"));
            else if (arg == "--screenshot") a.screenshot = value("--screenshot");
            else if (arg == "--level") a.level = std::stoi(value("--level"));
            else if (arg == "--scene") a.scene = value("--scene");
            else if (arg == "--open") a.open = value("--open");
            else if (arg == "--after") a.after = std::stod(value("--after"));
            else if (arg == "--size") {
                if (!parseSize(value("--size"), a.width, a.height)) throw std::invalid_argument("size");
                a.sized = true;
            }
            else {
                std::cerr << "unknown option " << arg << "\n";
                a.ok = false;
            }
        } catch (const std::exception&) {
            std::cerr << "bad value for " << arg << "\n";
            a.ok = false;
        }
    }
    if (!a.open.empty() && a.open != GameApp::kPromoPanel) {
        std::cerr << "no panel " << a.open << " to open (panels: " << GameApp::kPromoPanel << ")\n";
        a.ok = false;
    } else if (!a.open.empty() && (a.level >= 0 || !a.scene.empty())) {
        std::cerr << "--open is a panel of the level screen: not with --level or --scene\n";
        a.ok = false;
    }
    return a;
}

// An empty variable counts as unset. With neither variable usable, the directory is relative to
// wherever the program was started.
std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brightowl";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brightowl";
    return ".brightowl";
}
}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures are big blocks that come and go with scenes and sizes. glibc raises its mapping
    // threshold past each big block freed, so later ones come from the heap, where the holes they
    // leave are kept; a fixed threshold gives every big block (a background, 8 MB at 1080p) its own
    // mapping, returned when freed. Blocks under it, such as the copy a growing loading bar or a
    // breathing owl needs each frame, come from the heap and use its pages again instead of being
    // mapped and faulted in afresh each time.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    // Freed memory at the heap's top is kept while the frames that need it come and go; the window
    // hands it back at a quiet turn (SdlWindow::handBackFreedMemory). The few threads (speech,
    // pictures, sound) share the one heap instead of each keeping an arena of what it once used.
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
#endif
    Args args = parse(argc, argv);
    if (args.help && args.ok) {
        std::cout << kUsage;
        return 0;
    }
    if (!args.ok) {
        std::cerr << kUsage;
        return 2;
    }
    // The publisher's facts (ad configuration, probe, links) before any scene is built.
    PublisherSettings::use(PublisherSettings::load(args.settings.empty() ? PublisherSettings::defaultPath() : args.settings));
    GameApp::Options options;
    options.dataDir = args.dataDir.empty() ? defaultDataDir() : args.dataDir;
    options.clockTicks = args.clock;
    if (args.driver || !args.screenshot.empty()) {
        if (!args.clock) options.clockTicks = GameApp::kDefaultDriverClock;
    }
    DesktopImageCodec::install();
    GameApp app(options);
    app.start();
    // The screen a screenshot (or the driver's, until `screen` changes it) is drawn for.
    if (args.sized) app.world().setScreenSize({float(args.width), float(args.height)});
    if (!args.open.empty()) app.openPanel(args.open);

    if (args.driver) {
        Driver driver(app, [](World& w, const std::string& path) {
            return SdlFrontEnd::screenshot(w, path, int(w.screenSize().x), int(w.screenSize().y));
        });
        return driver.run(std::cin, std::cout);
    }
    if (!args.screenshot.empty()) {
        if (args.level >= 0) app.chooseLevel(args.level);
        app.advance(args.after);
        return SdlFrontEnd::screenshot(app.world(), args.screenshot, args.width, args.height) ? 0 : 1;
    }
    if (args.level >= 0) app.chooseLevel(args.level);  // straight into a game family
    if (!args.scene.empty() && !app.chooseScene(args.scene)) {
        std::cerr << "no scene " << args.scene << " to go to from the level screen\n";
        return 2;
    }
    SdlFrontEnd::WindowOptions window;
    window.fullscreen = args.fullscreen;
    window.quitAfterFirstFrame = args.firstFrame;
    const int status = SdlFrontEnd::runWindow(app.world(), window);
    if (status == SdlFrontEnd::kNoDisplay) {
        std::cerr << "no display: the window needs one (an X11 or Wayland session); "
                     "--screenshot PATH and --driver run without one\n";
        return 1;
    }
    return status;
}
