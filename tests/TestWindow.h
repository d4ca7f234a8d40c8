#pragma once
// A real window on a test world, and the mouse and finger events a hand makes in it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlLetterbox.h"
#include "engine/sdl/SdlWindow.h"

class TestWindow {
public:
    // Fails the test when the screenshot cannot be taken, skips it when this machine has no window.
    // Call from SetUp and return when the test has failed or is skipped.
    void open(World& world, const std::string& shotName) {
        // A screenshot brings up the offscreen video driver and the text and picture services.
        const auto shot = std::filesystem::temp_directory_path() / shotName;
        ASSERT_TRUE(SdlFrontEnd::screenshot(world, shot.string(), 64, 36));
        window = std::make_unique<SdlWindow>(world, SdlFrontEnd::WindowOptions{}, std::chrono::steady_clock::now());
        if (!window->open()) GTEST_SKIP() << "no window on this machine";
        for (Uint32 id = 1; id < 1024; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) sdl = w;  // the newest is ours
        ASSERT_TRUE(sdl);
    }
    void close() { window.reset(); }
    void step() { window->step(); }

    // Window points of a world point.
    SDL_Point pointOf(Vec2 world) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(sdl, &w, &h);
        Vec2 p = SdlLetterbox(w, h).toPixels(world);
        return {int(p.x + 0.5f), int(p.y + 0.5f)};
    }
    // Pushes the event and steps the window until the world has it: input reaches the world
    // between the fixed steps around the moment it happened, so one or two turns later.
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
        window->step();
        for (int turns = 0; window->inputsWaiting() > 0 && turns < 10; ++turns) window->step();
        ASSERT_EQ(window->inputsWaiting(), 0u) << "the window never handed the event on";
    }
    SDL_Event mouseEvent(Uint32 type, Vec2 world) const {
        SDL_Event e{};
        SDL_Point p = pointOf(world);
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(sdl);
            e.motion.x = p.x;
            e.motion.y = p.y;
        } else {
            e.button.windowID = SDL_GetWindowID(sdl);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        return e;
    }
    SDL_Event fingerEvent(Uint32 type, Vec2 world) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(sdl, &w, &h);
        SDL_Point p = pointOf(world);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = float(p.x) / float(w);
        e.tfinger.y = float(p.y) / float(h);
        e.tfinger.windowID = SDL_GetWindowID(sdl);
        return e;
    }

    std::unique_ptr<SdlWindow> window;
    SDL_Window* sdl = nullptr;
};
