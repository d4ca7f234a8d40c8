// Feeding the pet in the real window, with the mouse and with a finger, on two window shapes:
// window events in, an eaten treat out. The canvas lays the scene out to each window.
#if __has_include(<SDL.h>)

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "FeedingTestScene.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlLetterbox.h"
#include "engine/sdl/SdlWindow.h"

namespace {
struct WindowCase {
    int width, height;
    bool finger;
};

class FeedingWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        // A screenshot brings up the offscreen video driver and the text and picture services.
        const auto shot = std::filesystem::temp_directory_path() / "brightowl-feeding-window.png";
        ASSERT_TRUE(SdlFrontEnd::screenshot(f.world(), shot.string(), 64, 36));
        window = std::make_unique<SdlWindow>(f.world(), SdlFrontEnd::WindowOptions{}, std::chrono::steady_clock::now());
        if (!window->open()) GTEST_SKIP() << "no window on this machine";
        for (Uint32 id = 1; id < 1024; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) sdlWindow = w;  // the newest is ours
        ASSERT_TRUE(sdlWindow);
        SDL_SetWindowSize(sdlWindow, GetParam().width, GetParam().height);
        window->step();
        window->step();
    }
    void TearDown() override { window.reset(); }

    SDL_Point pointOf(Vec2 canvasPoint) {
        int w = 1, h = 1;
        SDL_GetWindowSize(sdlWindow, &w, &h);
        Vec2 p = SdlLetterbox(w, h).toPixels(f.canvas()->toWorld(canvasPoint));
        return {int(p.x + 0.5f), int(p.y + 0.5f)};
    }
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
        window->step();
    }
    // Press, move (three steps) and let go, with the mouse or a finger as the case says.
    void dragThroughWindow(Vec2 from, Vec2 to) {
        for (int k = 0; k <= 4; ++k) {
            Vec2 at = from + (to - from) * (float(std::min(k, 3)) / 3);
            Uint32 type = k == 0 ? (GetParam().finger ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN)
                          : k == 4 ? (GetParam().finger ? SDL_FINGERUP : SDL_MOUSEBUTTONUP)
                                   : (GetParam().finger ? SDL_FINGERMOTION : SDL_MOUSEMOTION);
            push(GetParam().finger ? fingerEvent(type, at) : mouseEvent(type, at));
        }
    }
    SDL_Event mouseEvent(Uint32 type, Vec2 at) {
        SDL_Event e{};
        SDL_Point p = pointOf(at);
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(sdlWindow);
            e.motion.x = p.x;
            e.motion.y = p.y;
        } else {
            e.button.windowID = SDL_GetWindowID(sdlWindow);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        return e;
    }
    SDL_Event fingerEvent(Uint32 type, Vec2 at) {
        int w = 1, h = 1;
        SDL_GetWindowSize(sdlWindow, &w, &h);
        SDL_Point p = pointOf(at);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = float(p.x) / float(w);
        e.tfinger.y = float(p.y) / float(h);
        e.tfinger.windowID = SDL_GetWindowID(sdlWindow);
        return e;
    }

    FeedingScene f;
    std::unique_ptr<SdlWindow> window;
    SDL_Window* sdlWindow = nullptr;
};
}  // namespace

TEST_P(FeedingWindow, ATreatDraggedOntoTheBeakIsEatenAndOneLetGoShortOfItIsNot) {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow, &w, &h);
    ASSERT_EQ(w, GetParam().width);
    ASSERT_EQ(h, GetParam().height);
    EXPECT_EQ(f.world().screenSize(), (Vec2{float(w), float(h)})) << "the canvas lays out to the window";

    GameObject* carrot = f.find("Carrot");
    Vec2 home = f.at(carrot);
    // 70 units short: about 35 pixels on the small window, 70 on the big one; never eaten
    dragThroughWindow(home, f.target() + Vec2{0, -70});
    EXPECT_EQ(f.pet()->state(), "Idle02");
    EXPECT_LT(distance(f.at(carrot), home), 0.01f);

    dragThroughWindow(home, f.target() + Vec2{0, -20});
    EXPECT_EQ(f.pet()->state(), "Munch");
    EXPECT_LT(distance(f.at(carrot), home), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, FeedingWindow,
                         ::testing::Values(WindowCase{640, 360, false}, WindowCase{640, 360, true},
                                           WindowCase{1024, 768, false}, WindowCase{1024, 768, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.finger ? "Finger" : "Mouse");
                         });

#endif
