// Dragging a number of InDecrease in the real window, with the mouse and with a finger: window
// events in, a placed number out.
#if __has_include(<SDL.h>)

#include <SDL.h>
#include <gtest/gtest.h>

#include "SortingTestScene.h"
#include "TestWindow.h"
#include "games/sorting/InDecrease.h"

namespace {
class WindowDrag : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT or a skip inside open() only leaves open() itself, so SetUp has to look at the
        // outcome and return before it builds a game for a window that is not there.
        win.open(sc.s.world(), "brightowl-sorting-window.png");
        if (HasFatalFailure() || IsSkipped()) return;
        game = sc.game<InDecrease>();
        ASSERT_TRUE(sc.setUp(game));
        win.step();
    }
    void TearDown() override { win.close(); }

    void mouse(Uint32 type, Vec2 at) { win.push(win.mouseEvent(type, at)); }
    void finger(Uint32 type, Vec2 at) { win.push(win.fingerEvent(type, at)); }

    SortingScene sc;
    TestWindow win;
    InDecrease* game = nullptr;
};
}  // namespace

TEST_F(WindowDrag, TheMouseDragsANumberOntoItsTarget) {
    const Vec2 from = game->btn(0)->worldPosition(), to = InDecrease::targetPosition(0);
    mouse(SDL_MOUSEBUTTONDOWN, from);
    // Three moves, at one third, two thirds and the whole way. Each push also runs a window step,
    // so the number is dragged along between events, and k = 3 ends on the target itself.
    for (int k = 1; k <= 3; ++k) mouse(SDL_MOUSEMOTION, from + (to - from) * (float(k) / 3));
    EXPECT_LT(distance(game->btn(0)->worldPosition(), to), 0.1f) << "it follows the mouse while held";
    mouse(SDL_MOUSEBUTTONUP, to);
    EXPECT_EQ(game->currentCorrect, 1);
    // While held it only has to be within 0.1, since the pointer is rounded to whole pixels.
    // Equality here shows that letting go snaps it onto the target.
    EXPECT_EQ(game->btn(0)->worldPosition(), to);
}

TEST_F(WindowDrag, AFingerDragsANumberOntoItsTargetAndAMisplacedOneBack) {
    const Vec2 from = game->btn(1)->worldPosition(), to = InDecrease::targetPosition(1);
    finger(SDL_FINGERDOWN, from);
    // Target 3 is the wrong place for number 1: it returns to its exact start and the count stays
    // 0.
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
