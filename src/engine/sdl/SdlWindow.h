#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/FixedStep.h"
#include "engine/core/Vec2.h"
#include "engine/sdl/SdlFrontEnd.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
class World;
class SdlWorldRenderer;
class SdlFullscreen;

// The game's desktop window: input in, the world's fixed 1/60 s steps that are due, one drawn
// picture out when it changed. Input reaches the world between steps at the moment it happened
// (FixedStep), so a game plays the same at any presentation rate, and as the tests step it. One
// turn of the loop is step(), so a browser build can drive it from the page's animation callback
// instead of a loop of its own.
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
    // Input taken from the window that waits for the step it happened in.
    size_t inputsWaiting() const { return steps_.waitingInputs(); }

private:
    void handle(const SDL_Event& e);
    // Hands `input` to the world at the event's moment, between the steps around it.
    void toWorldAt(const SDL_Event& e, std::function<void()> input);
    Vec2 toWorld(float windowX, float windowY) const;
    double seconds() const;  // the window's real time
    void waitUntil(double deadline, bool wakeOnEvent);
    void reportFirstFrame();
    void updateTextInput();
    void reportStats(double now);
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
    FixedStep steps_;
    int quietFrames_ = 0;  // turns in a row that drew nothing
    // With BRIGHTOWL_STATS set, once a second: world frames, presented frames and pixels sent.
    bool stats_ = false;
    long ticks_ = 0, presents_ = 0;
    long long pixelsSent_ = 0;
    double lastStats_ = 0;
    void handBackFreedMemory(double now);
    static constexpr double kTrimEverySeconds = 5;
    double lastTrim_ = 0;
};
