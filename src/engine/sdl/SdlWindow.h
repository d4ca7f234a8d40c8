#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Vec2.h"
#include "engine/sdl/SdlFrontEnd.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
class World;
class SdlWorldRenderer;
class SdlFullscreen;

// The game's desktop window: input in, one world frame, one drawn picture out, paced to about
// 60 frames a second. One turn of the loop is step(), so a browser build can drive it from the
// page's animation callback instead of a loop of its own.
class SdlWindow {
public:
    // `afterFirstFrame` runs once the first picture is on screen: the place for slow start-up work.
    SdlWindow(World& world, const SdlFrontEnd::WindowOptions& options, std::chrono::steady_clock::time_point processStart,
              std::function<void()> afterFirstFrame = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool open();
    static bool wantAccelerated();  // false, logged, when there is no window to be had
    bool step();  // false once the game should end
    int run();

private:
    void handle(const SDL_Event& e);
    Vec2 toWorld(float windowX, float windowY) const;
    void waitUntil(uint64_t deadline, bool wakeOnEvent);
    void reportFirstFrame();
    void updateTextInput();
    void reportStats(uint64_t now);
    bool present();

    World& world_;
    SdlFrontEnd::WindowOptions options_;
    std::chrono::steady_clock::time_point processStart_;
    std::function<void()> afterFirstFrame_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlWorldRenderer> drawer_;
    std::unique_ptr<SdlFullscreen> fullscreen_;
    bool quit_ = false;
    bool hidden_ = false;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    int64_t finger_ = 0;
    bool exposed_ = false;
    bool presented_ = false;
    bool textInput_ = false;
    uint64_t lastFrame_ = 0;  // performance counter
    int quietFrames_ = 0;     // frames in a row that drew nothing
    // With BRIGHTOWL_STATS set, once a second: world frames, presented frames and pixels sent.
    bool stats_ = false;
    long ticks_ = 0, presents_ = 0;
    long long pixelsSent_ = 0;
    uint64_t lastStats_ = 0;
};
