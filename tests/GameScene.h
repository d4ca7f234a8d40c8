#pragma once
// A game scene on the headless world with a fixed clock, for scenario tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MainAppManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Collider.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

inline std::string freshDataDir() {
    static int n = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("brightowl-test-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

class GameScene {
public:
    static constexpr int64_t kSomeTicks = 639336132000000000LL;

    explicit GameScene(int64_t ticks = kSomeTicks) : app_({freshDataDir(), ticks}) {
        Log::setEcho(false);
        app_.start();
    }
    ~GameScene() { Log::setEcho(true); }

    World& world() { return app_.world(); }
    GameApp& app() { return app_; }

    // Enters the game scene on `level` the way a level button does (2.5 s bar, background load).
    void startLevel(int level) {
        app_.chooseLevel(level);
        advance(2.6);
        advance(0.1);
        world().takeSounds();
        world().bus().takeSent();
    }
    void advance(double seconds) { app_.advance(seconds); }

    GameObject* find(const std::string& name) { return world().find(name); }
    template <class T>
    T* component(const std::string& objectName) {
        GameObject* o = find(objectName);
        return o ? o->get<T>() : nullptr;
    }
    // Presses and releases at an object's position.
    GameObject* tap(GameObject* o) { return o ? tapAt(o->worldPosition()) : nullptr; }
    GameObject* tapAt(Vec2 p) {
        GameObject* hit = world().pointerDown(p);
        world().pointerUp(p);
        return hit;
    }
    // The n-th child of "groupObject" (creation order), or null.
    GameObject* groupChild(size_t n) {
        GameObject* g = find("groupObject");
        return g && n < g->children().size() ? g->children()[n] : nullptr;
    }

    // How often a message type was sent since the scene fixture began (or since clearSent()).
    int sent(const std::string& type) {
        int n = 0;
        for (auto& m : world().bus().sentSoFar())
            if (m.type == type) ++n;
        return n;
    }
    void clearSent() { world().bus().takeSent(); }
    // Clips started since the last call, as "source:clip".
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto& s : world().takeSounds()) out.push_back(s.source + ":" + s.clip);
        return out;
    }

private:
    GameApp app_;
};
