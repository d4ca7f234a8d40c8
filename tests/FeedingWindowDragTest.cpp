// Feeding the pet in the real window, with the mouse and with a finger, on two window shapes:
// window events in, an eaten treat out. The canvas lays the scene out to each window.
#if __has_include(<SDL.h>)

#include <SDL.h>
#include <gtest/gtest.h>

#include "FeedingTestScene.h"
#include "TestWindow.h"

namespace {
struct WindowCase {
    int width, height;
    bool finger;
};

class FeedingWindow : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        win.open(f.world(), "brightowl-feeding-window.png");
        if (HasFatalFailure() || IsSkipped()) return;
        SDL_SetWindowSize(win.sdl, GetParam().width, GetParam().height);
        win.step();
        win.step();
    }
    void TearDown() override { win.close(); }

    // Press, move (three steps) and let go, with the mouse or a finger as the case says.
    void dragThroughWindow(Vec2 from, Vec2 to) {
        for (int k = 0; k <= 4; ++k) {
            Vec2 at = f.canvas()->toWorld(from + (to - from) * (float(std::min(k, 3)) / 3));
            Uint32 type = k == 0 ? (GetParam().finger ? SDL_FINGERDOWN : SDL_MOUSEBUTTONDOWN)
                          : k == 4 ? (GetParam().finger ? SDL_FINGERUP : SDL_MOUSEBUTTONUP)
                                   : (GetParam().finger ? SDL_FINGERMOTION : SDL_MOUSEMOTION);
            win.push(GetParam().finger ? win.fingerEvent(type, at) : win.mouseEvent(type, at));
        }
    }

    FeedingScene f;
    TestWindow win;
};
}  // namespace

TEST_P(FeedingWindow, ATreatDraggedOntoTheBeakIsEatenAndOneLetGoShortOfItIsNot) {
    int w = 0, h = 0;
    SDL_GetWindowSize(win.sdl, &w, &h);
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
                         [](const auto& c) {
                             return std::to_string(c.param.width) + "x" + std::to_string(c.param.height) +
                                    (c.param.finger ? "Finger" : "Mouse");
                         });

#endif
