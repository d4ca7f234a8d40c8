// A screen held upright: the turn screen shows over the game, which holds still beneath it, and
// turning back goes on exactly where it was.
#include <gtest/gtest.h>

#include <vector>

#include "ChoiceScene.h"
#include "SortingTestScene.h"
#include "app/Messages.h"
#include "engine/ui/ModalLayer.h"
#include "games/sorting/InDecrease.h"

namespace {
constexpr Vec2 kUpright{390, 844}, kSideways{844, 390};

bool turnScreenShown(World& w) {
    GameObject* screen = w.uprightScreen();
    return screen && screen->activeInHierarchy() && w.topModalLayer() == screen;
}

std::vector<Vec2> buttonPositions(ChoiceScene& s) {
    std::vector<Vec2> out;
    for (int i = 0; i < 4; ++i)
        if (GameObject* b = s.button(i)) out.push_back(b->worldPosition());
    return out;
}
}  // namespace

TEST(TurnScreen, ShowsOnlyWhileTheScreenIsTallerThanWide) {
    GameScene s;
    struct Case {
        Vec2 size;
        bool shown;
    } cases[] = {{kUpright, true}, {kSideways, false}, {{450, 780}, true}, {{640, 360}, false},
                 {{700, 701}, true}, {{700, 700}, false}, {{1920, 1080}, false}};
    for (const Case& c : cases) {
        s.world().setScreenSize(c.size);
        EXPECT_EQ(turnScreenShown(s.world()), c.shown) << c.size.x << "x" << c.size.y;
    }
}

TEST(TurnScreen, AQuestionHoldsStillUprightAndGoesOnWhereItWasWhenTurnedBack) {
    ChoiceScene s("DictionaryGame", 6);
    s.advance(0.5);
    const std::string question = s.question();
    const std::vector<Vec2> buttons = buttonPositions(s);
    const int wrong = s.wrongSlot();
    s.tap(s.button(wrong));  // a wrong pick first: its button is spent, the question goes on

    s.world().setScreenSize(kUpright);
    const double time = s.world().time();
    s.advance(10);
    EXPECT_TRUE(turnScreenShown(s.world()));
    EXPECT_EQ(s.world().time(), time) << "no time passes for the game";
    s.tap(s.button(s.rightSlot()));  // the turn screen takes every touch
    s.advance(5);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);

    s.world().setScreenSize(kSideways);
    EXPECT_FALSE(turnScreenShown(s.world()));
    EXPECT_EQ(s.question(), question);
    EXPECT_EQ(buttonPositions(s), buttons);
    EXPECT_FALSE(s.colliderOn(wrong)) << "the wrong pick is remembered";
    s.tap(s.button(s.rightSlot()));
    s.advance(2);
    // Upright for a while in the middle of the end's four seconds: they are still four.
    s.world().setScreenSize(kUpright);
    s.advance(30);
    s.world().setScreenSize(kSideways);
    s.advance(1.9);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
    s.advance(0.2);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 1) << "the same question, answered after the turn";
}

TEST(TurnScreen, ADragInProgressEndsAsADropOutsideAndTheNumberFloatsHome) {
    SortingScene scene;
    auto* g = scene.game<InDecrease>();
    ASSERT_TRUE(scene.setUp(g));
    World& w = scene.s.world();
    const Vec2 home = g->question().position[0];
    // Held right over its own target, where letting go would place it.
    ASSERT_EQ(w.pointerDown(home), g->btn(0));
    w.pointerMove(InDecrease::targetPosition(0));
    scene.s.advance(1.0 / 60);

    w.setScreenSize(kUpright);
    EXPECT_EQ(w.pressedObject(), nullptr) << "the drag is over";
    EXPECT_EQ(g->currentCorrect, 0) << "nothing was placed";
    w.setScreenSize(kSideways);
    w.pointerUp(InDecrease::targetPosition(0));  // the finger lifted after the turn drops nothing
    scene.s.advance(InDecrease::kFloatBackSeconds + 0.05);
    EXPECT_EQ(g->currentCorrect, 0);
    EXPECT_TRUE(closeTo(g->btn(0)->worldPosition(), home));
    EXPECT_TRUE(colliderOn(g->btn(0))) << "still draggable";
}
