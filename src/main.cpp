// Bright Owl: the desktop program, the automation driver and headless screenshots.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/GameApp.h"
#include "app/PublisherSettings.h"
#include "driver/Driver.h"
#include "engine/Log.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlImageCodec.h"

namespace {
struct Args {
    bool driver = false, fullscreen = false, firstFrame = false;
    std::string dataDir, screenshot, settings;
    std::optional<int64_t> clock;
    int level = -1;
    double after = 0;
    bool ok = true;
};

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
            if (arg == "--driver") a.driver = true;
            else if (arg == "--fullscreen") a.fullscreen = true;
            else if (arg == "--first-frame") a.firstFrame = true;
            else if (arg == "--data-dir") a.dataDir = value("--data-dir");
            else if (arg == "--settings") a.settings = value("--settings");
            else if (arg == "--clock") a.clock = std::stoll(value("--clock"));
            else if (arg == "--screenshot") a.screenshot = value("--screenshot");
            else if (arg == "--level") a.level = std::stoi(value("--level"));
            else if (arg == "--after") a.after = std::stod(value("--after"));
            else {
                std::cerr << "unknown option " << arg << "\n";
                a.ok = false;
            }
        } catch (const std::exception&) {
            std::cerr << "bad value for " << arg << "\n";
            a.ok = false;
        }
    }
    return a;
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brightowl";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brightowl";
    return ".brightowl";
}
}  // namespace

int main(int argc, char** argv) {
    Args args = parse(argc, argv);
    if (!args.ok) {
        std::cerr << "usage: brightowl [--driver] [--data-dir DIR] [--settings FILE] [--clock TICKS] [--fullscreen]\n"
                     "       brightowl --screenshot PATH [--level N] [--after SECONDS]\n"
                     "       brightowl --level N   (start in a game family; 0 plays them all)\n";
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
    SdlImageCodec::install();
    GameApp app(options);
    app.start();

    if (args.driver) {
        Driver driver(app, [](World& w, const std::string& path) {
            return SdlFrontEnd::screenshot(w, path, int(w.screenSize().x), int(w.screenSize().y));
        });
        return driver.run(std::cin, std::cout);
    }
    if (!args.screenshot.empty()) {
        if (args.level >= 0) app.chooseLevel(args.level);
        app.advance(args.after);
        return SdlFrontEnd::screenshot(app.world(), args.screenshot) ? 0 : 1;
    }
    if (args.level >= 0) app.chooseLevel(args.level);  // straight into a game family
    SdlFrontEnd::WindowOptions window;
    window.fullscreen = args.fullscreen;
    window.quitAfterFirstFrame = args.firstFrame;
    return SdlFrontEnd::runWindow(app.world(), window);
}
