#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/World.h"

// The whole game on one world: data folder, clock, scenes and templates, first scene.
class GameApp {
public:
    struct Options {
        std::string dataDir;              // empty: the caller has set DataFolder already
        std::optional<int64_t> clockTicks;  // fixes the clock; virtual time moves it on
    };
    explicit GameApp(const Options& options);
    World& world() { return world_; }
    // Registers scenes and templates and loads "LevelScreen".
    void start();
    // Runs `seconds` of virtual time in frames of 1/60 s, letting running downloads finish first
    // (at most kDownloadBudgetSeconds of wall-clock time per call).
    void advance(double seconds);
    // What a level button does on the level screen (nothing when there is none).
    bool chooseLevel(int level);
    // The level screen's way into one of its other scenes (the feeding scene), by name.
    bool chooseScene(const std::string& scene);
    // What a press on the level screen's button for a panel does, made as soon as that button
    // shows: the promo panel's waits for all its pictures. False for another name or scene.
    bool openPanel(const std::string& panel);
    static constexpr const char* kPromoPanel = "promo";
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kDownloadBudgetSeconds = 20;
    // 2026-12-23 09:00 local, so headless runs repeat exactly unless a clock is given.
    static constexpr int64_t kDefaultDriverClock = 639336132000000000LL;

private:
    World world_;
};
