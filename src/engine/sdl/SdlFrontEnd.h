#pragma once
#include <functional>
#include <string>

class World;

// The desktop window, sound and offscreen screenshots. Only main.cpp includes this.
namespace SdlFrontEnd {
struct WindowOptions {
    bool fullscreen = false;
    // Leave after the first presented frame and print how long it took (for the start-up bench).
    bool quitAfterFirstFrame = false;
    // Told once the first picture is on the screen (the page marks the time for its benchmark).
    std::function<void()> firstFramePresented;
};
// Runs the game in a real window until it is closed; returns the exit status, kNoDisplay when
// there is nowhere to show a window.
constexpr int kNoDisplay = 3;
int runWindow(World& world, const WindowOptions& options);
// Renders the world as it stands into a PNG, with the software renderer on SDL's offscreen video
// driver: no display needed.
bool screenshot(World& world, const std::string& path, int width = 1280, int height = 720);
}  // namespace SdlFrontEnd
