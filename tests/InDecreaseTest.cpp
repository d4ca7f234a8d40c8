// Increase and decrease: its draws, and dragging the numbers onto their target circles.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SortingTestScene.h"
#include "engine/ui/Animator.h"
#include "engine/core/Random.h"
#include "games/sorting/InDecrease.h"
#include "quiz/NumbersDragScript.h"

namespace {
// Plays the number-ordering game through a simulated pointer and checks what each release leaves
// behind: positions, colliders, colours, sounds, the count of placed numbers and the
// end-of-question message. The scene helpers turn a number's index into a full press, move and
// release, starting from wherever that number stands at the moment. Each test builds its own world
// or scene, so nothing carries over between tests, though the cases of one table share a scene and
// depend on their order. Scene time moves on only when a test or a drag advances it, which lets
// the tests look just before and just after a delay.
struct DragScene : SortingScene {
    InDecrease* g = nullptr;
    DragScene() {
        g = game<InDecrease>();
        setUp(g);
    }
    // Presses at `grip`, moves the pointer to `to` over a few frames, lets go there.
    void drag(Vec2 grip, Vec2 to) {
        World& w = s.world();
        w.pointerDown(grip);
        // Four moves, at 1/4, 2/4, 3/4 and 4/4 of the way, each followed by a 1/60 s frame, so a
        // drag takes about 0.07 s of scene time. No frame runs after the release, so a check that
        // follows sees what letting go did by itself.
        for (int k = 1; k <= 4; ++k) {
            w.pointerMove(grip + (to - grip) * (float(k) / 4));
            s.advance(1.0 / 60);
        }
        w.pointerUp(to);
    }
    // Drags number i by its centre and lets go with its centre at `to`.
    void dragNumber(int i, Vec2 to) { drag(g->btn(i)->worldPosition(), to); }
    // Read from the question, not from the object, so it still gives the home position after the
    // number has been dragged away.
    Vec2 start(int i) { return g->question().position[size_t(i)]; }
};
}  // namespace

TEST(InDecrease, EveryDrawPutsFiveDifferentNumbersInTheAskedOrder) {
    World w;
    InDecrease& g = loneGame<InDecrease>(w);
    std::set<bool> kinds;
    for (uint32_t seed = 0; seed < 3000; ++seed) {
        // Seeding before each draw makes a failure repeatable from the seed printed with it.
        g.world().random().seed(seed);
        SortingQuestion q = g.drawQuestion();
        kinds.insert(g.decreasing);
        // Game types 0, 4 and 5 ask for decreasing order, the others for increasing.
        EXPECT_EQ(g.decreasing, g.gametype == 0 || g.gametype == 4 || g.gametype == 5);
        EXPECT_EQ(q.instruction,
                  std::string("Arrange the numbers in ") + (g.decreasing ? "decreasing" : "increasing") + " order.");
        ASSERT_EQ(q.itemCount, 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_GE(g.getNum[size_t(i)], 0);
            EXPECT_LE(g.getNum[size_t(i)], 99);
            EXPECT_EQ(q.label[size_t(i)], std::to_string(g.getNum[size_t(i)]));
            // Strict comparison of neighbours is enough to show that all five differ: in a
            // strictly rising or falling row no value can come back.
            if (i > 0) {
                if (g.decreasing)
                    EXPECT_GT(g.getNum[size_t(i - 1)], g.getNum[size_t(i)]) << "seed " << seed;
                else
                    EXPECT_LT(g.getNum[size_t(i - 1)], g.getNum[size_t(i)]) << "seed " << seed;
            }
        }
    }
    // Both directions must turn up over the seeds; a set of bool can hold no more than two values.
    EXPECT_EQ(kinds.size(), 2u);
}

TEST(InDecrease, SetupStandsTheNumbersInTheTopRowAndTheTargetsBelow) {
    DragScene d;
    ASSERT_TRUE(d.g->groupObject);
    for (int i = 0; i < 5; ++i) {
        GameObject* number = d.g->btn(i);
        ASSERT_TRUE(number);
        EXPECT_EQ(number->parent(), d.g->groupObject.get());
        EXPECT_EQ(number->get<NumbersDragScript>()->btnNum, i);
        EXPECT_EQ(textColor(d.g->btnText(i)), d.g->textcolor);
        GameObject* target = d.g->btns[size_t(i)].get();
        ASSERT_TRUE(target);
        EXPECT_EQ(target->worldPosition(), InDecrease::targetPosition(i));
        EXPECT_FALSE(colliderOn(target)) << "a target never takes the press from a number";
    }
    // Fixed coordinates for two targets: the loop compares with targetPosition itself and would
    // not notice if the layout moved.
    EXPECT_EQ(InDecrease::targetPosition(0), (Vec2{-1.85f, -1.84f}));
    EXPECT_EQ(InDecrease::targetPosition(3), (Vec2{3.26f, -2.47f}));
}

TEST(InDecrease, ANumberFollowsThePointerKeepingItsGripWhileHeld) {
    DragScene d;
    GameObject* number = d.g->btn(2);
    // Gripped off centre on purpose. The number must move by as much as the pointer does; if its
    // centre jumped to the pointer, the checks below would be off by 0.3 and 0.2.
    const Vec2 grip = d.start(2) + Vec2{0.3f, -0.2f};
    World& w = d.s.world();
    ASSERT_EQ(w.pointerDown(grip), number);
    w.pointerMove(grip + Vec2{1.0f, -2.0f});
    d.s.advance(1.0 / 60);
    EXPECT_NEAR(number->worldPosition().x, d.start(2).x + 1.0f, 1e-4);
    EXPECT_NEAR(number->worldPosition().y, d.start(2).y - 2.0f, 1e-4);
    w.pointerUp(grip + Vec2{1.0f, -2.0f});
}

TEST(InDecrease, ADropJustInsideHalfAUnitSnapsAndAtHalfAUnitOrOnAnotherTargetJumpsBack) {
    DragScene d;
    const Vec2 target0 = InDecrease::targetPosition(0);
    struct Case {
        const char* what;
        int number;
        Vec2 dropAt;
        bool snaps;
    } cases[] = {
        {"0.5 from its own target", 0, target0 + Vec2{0, 0.5f}, false},
        {"on another number's target", 1, InDecrease::targetPosition(2), false},
        {"0.49 from its own target", 0, target0 + Vec2{0, 0.49f}, true},
    };
    // The order matters because the cases share a scene: number 0 is refused at 0.5 and then
    // accepted at 0.49. The other way round its collider would already be off and the second drag
    // could not pick it up.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes away the sounds heard so far, so that those read after the drag belong to this
        // drop alone.
        d.s.sounds();
        const int before = d.g->currentCorrect;
        d.dragNumber(c.number, c.dropAt);
        GameObject* number = d.g->btn(c.number);
        std::vector<std::string> sounds = d.s.sounds();
        // Matches a part of the name, so any clip whose name contains the given prefix will do.
        auto heard = [&](const std::string& part) {
            for (auto& s : sounds)
                if (s.find(part) != std::string::npos) return true;
            return false;
        };
        if (c.snaps) {
            EXPECT_EQ(d.g->currentCorrect, before + 1);
            // Exact equality: the number was let go 0.49 away and must have been moved onto the
            // centre.
            EXPECT_EQ(number->worldPosition(), InDecrease::targetPosition(c.number));
            EXPECT_FALSE(d.g->btns[size_t(c.number)]->activeSelf()) << "the target circle is hidden";
            EXPECT_FALSE(colliderOn(number));
            EXPECT_EQ(textColor(d.g->btnText(c.number)), d.g->answerColor);
            EXPECT_TRUE(heard("audio/positive/positive-"));
            EXPECT_TRUE(heard("audio/fx/correct"));
        } else {
            EXPECT_EQ(d.g->currentCorrect, before);
            // Already home with no frame run since the release, so a wrong answer jumps back; a
            // drop that is no answer floats back over time.
            EXPECT_EQ(number->worldPosition(), d.start(c.number));
            EXPECT_TRUE(colliderOn(number)) << "still draggable";
            EXPECT_TRUE(heard("audio/negative/negative-"));
            EXPECT_TRUE(heard("audio/fx/wrong"));
        }
    }
    // A number sent back can be dragged again, and placed.
    d.dragNumber(1, InDecrease::targetPosition(1));
    // Number 0 from the last case of the table and number 1 from here.
    EXPECT_EQ(d.g->currentCorrect, 2);
}

// Only a drop over a target circle is an answer: a tap, or a number let go away from every circle,
// floats home without a sound, a head shake or a word.
TEST(InDecrease, ATapOrADropAwayFromTheCirclesIsNoAnswerAndTheNumberFloatsHome) {
    DragScene d;
    struct Case {
        const char* what;
        int number;
        Vec2 offset;  // where it is let go, from its start
    } cases[] = {
        {"a tap", 0, {0, 0}},
        {"a small push", 1, {0.3f, -0.2f}},
        {"between the rows", 2, {0, -1.4f}},
        {"off to the side", 3, {3.5f, 0.2f}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.s.sounds();
        const std::string owlBefore = d.s.component<Animator>("CharacterAvatarUI")->state();
        d.dragNumber(c.number, d.start(c.number) + c.offset);
        EXPECT_TRUE(d.s.sounds().empty()) << "nothing is said or played";
        EXPECT_EQ(d.s.component<Animator>("CharacterAvatarUI")->state(), owlBefore);
        EXPECT_EQ(d.g->currentCorrect, 0);
        // The float home takes kFloatBackSeconds; the 0.05 s on top carries the check past its
        // end.
        d.s.advance(InDecrease::kFloatBackSeconds + 0.05);
        EXPECT_TRUE(closeTo(d.g->btn(c.number)->worldPosition(), d.start(c.number)));
        EXPECT_TRUE(colliderOn(d.g->btn(c.number))) << "still draggable";
    }
    // Caught on its way home, a number stays in the hand and can still be placed.
    d.dragNumber(4, d.start(4) + Vec2{0, -1.3f});
    d.s.advance(0.1);
    // The drag grips the number where it is now, part of the way home, not at its start.
    d.dragNumber(4, InDecrease::targetPosition(4));
    EXPECT_EQ(d.g->currentCorrect, 1);
    EXPECT_EQ(d.g->btn(4)->worldPosition(), InDecrease::targetPosition(4));
}

TEST(InDecrease, TheFourthPlacementEndsTheQuestionAndTheFifthCanStillBePlacedMeanwhile) {
    DragScene d;
    const int solvedBefore = d.solved();
    for (int i = 0; i < 3; ++i) d.dragNumber(i, InDecrease::targetPosition(i));
    EXPECT_FALSE(d.g->complete());
    EXPECT_EQ(d.solved(), solvedBefore);
    d.dragNumber(3, InDecrease::targetPosition(3));
    EXPECT_TRUE(d.g->complete());
    EXPECT_EQ(d.solved(), solvedBefore + 1);

    d.s.advance(1.0);
    // Number 0 has already been placed here, yet its spot still counts as a wrong answer for
    // number 4.
    d.dragNumber(4, InDecrease::targetPosition(0));  // wrong: back it goes, still draggable
    EXPECT_EQ(d.g->btn(4)->worldPosition(), d.start(4));
    d.dragNumber(4, InDecrease::targetPosition(4));
    EXPECT_EQ(d.g->currentCorrect, 5);
    EXPECT_EQ(d.solved(), solvedBefore + 1) << "a fifth placement does not complete it again";

    d.s.advance(2.8);  // 4 s after the fourth placement, less the frames of the drags
    EXPECT_EQ(d.s.sent("QUESTIONOVER"), 0);
    // The 1.0 s, two drags of four frames and 2.8 s make about 3.93 s, short of the 4 s delay; 0.3
    // s more makes 4.23 s and passes it.
    d.s.advance(0.3);
    EXPECT_EQ(d.s.sent("QUESTIONOVER"), 1);
    EXPECT_FALSE(d.s.find("groupObject"));
    // Long enough for a second message to show itself, had the fifth placement started another
    // delay.
    d.s.advance(5);
    EXPECT_EQ(d.s.sent("QUESTIONOVER"), 1);
}

TEST(InDecrease, ANumberHeldWhenTheQuestionEndsGoesWithItQuietly) {
    DragScene d;
    for (int i = 0; i < 4; ++i) d.dragNumber(i, InDecrease::targetPosition(i));
    World& w = d.s.world();
    ASSERT_EQ(w.pointerDown(d.start(4)), d.g->btn(4));
    d.s.advance(4.2);
    EXPECT_FALSE(d.s.find("groupObject"));
    w.pointerUp({0, 0});
    // Index 4 is in range but its number went with the group; -1 and 5 lie outside 0 to 4. All
    // three calls must return without counting anything.
    d.g->checkDistanceBtn(4);
    d.g->checkDistanceBtn(-1);
    d.g->checkDistanceBtn(5);
    EXPECT_EQ(d.g->currentCorrect, 4);
}
