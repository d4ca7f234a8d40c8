// Dragging a number of InDecrease in the real window, with the mouse and with a finger: window
// events in, a placed number out.
#if __has_include(<SDL.h>)

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "SortingTestScene.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlLetterbox.h"
#include "engine/sdl/SdlWindow.h"
#include "games/sorting/InDecrease.h"

namespace {
class WindowDrag : public ::testing::Test {
protected:
    void SetUp() override {
        // A screenshot brings up the offscreen video driver and the text and picture services.
        const auto shot = std::filesystem::temp_directory_path() / "brightowl-sorting-window.png";
        ASSERT_TRUE(SdlFrontEnd::screenshot(sc.s.world(), shot.string(), 64, 36));
        window =
            std::make_unique<SdlWindow>(sc.s.world(), SdlFrontEnd::WindowOptions{}, std::chrono::steady_clock::now());
        if (!window->open()) GTEST_SKIP() << "no window on this machine";
        for (Uint32 id = 1; id < 1024; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) sdlWindow = w;  // the newest is ours
        ASSERT_TRUE(sdlWindow);
        game = sc.game<InDecrease>();
        ASSERT_TRUE(sc.setUp(game));
        window->step();
    }
    void TearDown() override { window.reset(); }

    // Window points of a world point.
    SDL_Point pointOf(Vec2 world) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(sdlWindow, &w, &h);
        Vec2 p = SdlLetterbox(w, h).toPixels(world);
        return {int(p.x + 0.5f), int(p.y + 0.5f)};
    }
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
        window->step();
    }
    void mouse(Uint32 type, Vec2 at) {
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
        push(e);
    }
    void finger(Uint32 type, Vec2 at) {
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
        push(e);
    }

    SortingScene sc;
    std::unique_ptr<SdlWindow> window;
    SDL_Window* sdlWindow = nullptr;
    InDecrease* game = nullptr;
};
}  // namespace

TEST_F(WindowDrag, TheMouseDragsANumberOntoItsTarget) {
    const Vec2 from = game->btn(0)->worldPosition(), to = InDecrease::targetPosition(0);
    mouse(SDL_MOUSEBUTTONDOWN, from);
    for (int k = 1; k <= 3; ++k) mouse(SDL_MOUSEMOTION, from + (to - from) * (float(k) / 3));
    EXPECT_LT(distance(game->btn(0)->worldPosition(), to), 0.1f) << "it follows the mouse while held";
    mouse(SDL_MOUSEBUTTONUP, to);
    EXPECT_EQ(game->currentCorrect, 1);
    EXPECT_EQ(game->btn(0)->worldPosition(), to);
}

TEST_F(WindowDrag, AFingerDragsANumberOntoItsTargetAndAMisplacedOneBack) {
    const Vec2 from = game->btn(1)->worldPosition(), to = InDecrease::targetPosition(1);
    finger(SDL_FINGERDOWN, from);
    finger(SDL_FINGERMOTION, InDecrease::targetPosition(3));
    finger(SDL_FINGERUP, InDecrease::targetPosition(3));
    EXPECT_EQ(game->currentCorrect, 0);
    EXPECT_EQ(game->btn(1)->worldPosition(), from);

    finger(SDL_FINGERDOWN, from);
    for (int k = 1; k <= 3; ++k) finger(SDL_FINGERMOTION, from + (to - from) * (float(k) / 3));
    finger(SDL_FINGERUP, to);
    EXPECT_EQ(game->currentCorrect, 1);
    EXPECT_EQ(game->btn(1)->worldPosition(), to);
}

#endif
