// The lifecycle every tap game of the sorting family shares, run on each of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SortingTestScene.h"
#include "quiz/GameRegistry.h"
#include "app/Messages.h"
#include "engine/ui/Animator.h"
#include "games/sorting/AnimalGroup.h"
#include "games/sorting/Factors.h"
#include "games/sorting/FoodGroup.h"
#include "games/sorting/OddEven.h"
#include "games/sorting/Vocabulary.h"
#include "quiz/AnswerVars.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionManager.h"

namespace {
// Gives each game's lookup the same plain signature, so the table can hold it as a function
// pointer and the tests can work through the shared base.
template <class Game>
SortingGame* gameOf(SortingScene& sc) {
    return sc.game<Game>();
}

// One row per game with the points in which the games differ; whatever has no entry here is
// expected to be alike in all of them.
struct TapGame {
    // Has to be the class name exactly, because the setup test looks up the prompt and compares
    // the touch route by it.
    const char* name;
    SortingGame* (*get)(SortingScene&);
    SortingOrders atSetup, raised, settled;  // atSetup {0, 0}: the templates' orders stay
    bool hidesPanel;
    bool panelBackBeforeOver;  // the panel is already back when "QUESTIONOVER" goes out
    // Labels start in the game's textcolor. Where this is false, the starting colour is simply not
    // checked; the colour after a right pick is checked for every game.
    bool coloursLabels;
    bool twoOrThreeRight;  // else always three
};

// clang-format off
const TapGame kTapGames[] = {
    // game         component            orders: setup, raised, settled   hides panel, back before, colours labels, 2 or 3 right
    {"AnimalGroup", gameOf<AnimalGroup>, {2, 1}, {4, 3}, {2, 1}, true,  false, false,  true},
    {"FoodGroup",   gameOf<FoodGroup>,   {0, 0}, {4, 3}, {2, 1}, true,  false, false,  true},
    {"Vocabulary",  gameOf<Vocabulary>,  {3, 1}, {4, 3}, {3, 1}, false, true,  true,   false},
    {"OddEven",     gameOf<OddEven>,     {4, 1}, {6, 2}, {4, 1}, true,  true,  true,   false},
    {"Factors",     gameOf<Factors>,     {4, 2}, {6, 5}, {4, 2}, true,  false, true,   true},
};
// clang-format on

bool panelPictureShown(SortingScene& sc) {
    // An absent panel counts as not shown, so the helper can be called at any moment, even inside
    // a message listener.
    auto* panel = sc.s.component<Sprite>("Title_Question");
    return panel && panel->visible;
}

std::string owlState(SortingScene& sc) {
    auto* anim = sc.s.component<Animator>("CharacterAvatarUI");
    // Without the avatar the answer is an empty string, so a comparison fails with a message
    // instead of a crash.
    return anim ? anim->state() : "";
}

// Matches a part of the entry, because the record puts the sound source before the clip, and the
// spoken clips have further text after the part searched for.
int count(const std::vector<std::string>& sounds, const std::string& part) {
    int n = 0;
    for (auto& s : sounds)
        if (s.find(part) != std::string::npos) ++n;
    return n;
}
}  // namespace

TEST(SortingGame, EveryGameCompletesOnItsLastRightPickWhateverWrongPicksCameBetween) {
    for (const TapGame& t : kTapGames) {
        for (int rights : {2, 3}) {
            SCOPED_TRACE(std::string(t.name) + " with " + std::to_string(rights) + " right items");
            SortingScene sc;
            SortingGame* g = t.get(sc);
            ASSERT_TRUE(g);
            // Games that always have three right items skip the round of two; otherwise setUpUntil
            // would look for a question that cannot come.
            if (rights == 2 && !t.twoOrThreeRight) continue;
            // Sets up questions until one has the wanted number of right items. The item lists
            // must be taken after this, since each setup deals anew.
            ASSERT_TRUE(sc.setUpUntil(g, [&] { return g->totalAnswer == rights; }));
            std::vector<int> right = itemsWhere(*g, true), wrong = itemsWhere(*g, false);
            ASSERT_EQ(int(right.size()), rights);
            // The counter is compared with its value here, so the test does not depend on where it
            // starts.
            const int solvedBefore = sc.solved();
            std::vector<bool> panelAtOver;
            // Notes the panel's state at the moment of the message, one entry per message. The
            // list therefore shows a second message as well as a wrong state.
            sc.s.world().bus().add(Msg::QuestionOver, {&panelAtOver, &panelAtOver, [&](const Value&) {
                                       panelAtOver.push_back(panelPictureShown(sc));
                                   }});

            // Right, wrong, wrong, ..., right (, right): open until the very last right pick.
            std::vector<int> picks = {right[0]};
            for (int w : wrong) picks.push_back(w);
            for (size_t k = 1; k < right.size(); ++k) picks.push_back(right[k]);
            // Leaves out the last pick, which is checked on its own below. With two right items
            // and wrong ones w1 and w2, the loop taps right[0], w1 and w2 and stops before
            // right[1].
            for (size_t k = 0; k + 1 < picks.size(); ++k) {
                ASSERT_EQ(sc.s.tap(g->btn(picks[k])), g->btn(picks[k]));
                // Shorter than the 1.05 seconds after which a dropped item is looked for, so the
                // picks overlap with earlier animations.
                sc.s.advance(0.3);
                EXPECT_FALSE(g->complete());
                EXPECT_EQ(sc.solved(), solvedBefore);
            }
            EXPECT_EQ(g->correctNum, rights - 1);
            sc.s.tap(g->btn(picks.back()));
            EXPECT_TRUE(g->complete());
            EXPECT_EQ(g->correctNum, rights);
            EXPECT_EQ(sc.solved(), solvedBefore + 1) << "the counter advances at the last pick";
            // The last pick locks the whole board, so no late tap can count or drop anything while
            // the question is closing.
            for (int i = 0; i < g->question().itemCount; ++i) EXPECT_FALSE(colliderOn(g->btn(i))) << "item " << i;

            sc.s.advance(1.05);
            for (int w : wrong) EXPECT_FLOAT_EQ(g->btn(w)->worldPosition().y, -15.0f);
            // 1.05 and 2.85 make 3.9 seconds after the last pick, still too early; the 0.2 below
            // lead to 4.1. The two checks enclose the end of the question, and the items have to
            // stay up until then.
            sc.s.advance(2.85);
            EXPECT_EQ(sc.s.sent("QUESTIONOVER"), 0);
            EXPECT_TRUE(sc.s.find("groupObject"));
            sc.s.advance(0.2);
            EXPECT_EQ(sc.s.sent("QUESTIONOVER"), 1);
            // The message carries the game's adsPoint and is the latest one on the bus.
            EXPECT_EQ(sc.s.world().bus().sentSoFar().back().data, Value{g->adsPoint});
            EXPECT_FALSE(sc.s.find("groupObject"));
            EXPECT_TRUE(panelPictureShown(sc));
            // By now the panel is back in every game; this compares whether it was already back
            // when the message went out, which differs from game to game.
            EXPECT_EQ(panelAtOver, std::vector<bool>{t.panelBackBeforeOver});
            // A long wait after the end, to catch a timer that would close the question or advance
            // the counter a second time.
            sc.s.advance(6);
            EXPECT_EQ(sc.s.sent("QUESTIONOVER"), 1);
            EXPECT_EQ(sc.solved(), solvedBefore + 1);
        }
    }
}

TEST(SortingGame, WrongItemsPickedFirstEachDropAndTheQuestionStaysOpen) {
    for (const TapGame& t : kTapGames) {
        SCOPED_TRACE(t.name);
        SortingScene sc;
        SortingGame* g = t.get(sc);
        ASSERT_TRUE(sc.setUp(g));
        std::vector<int> right = itemsWhere(*g, true), wrong = itemsWhere(*g, false);
        for (int w : wrong) {
            // Kept to show that the item falls straight down: only y may change.
            const float x = g->btn(w)->worldPosition().x;
            sc.s.tap(g->btn(w));
            EXPECT_EQ(owlState(sc), "No");
            // Reading the sounds also empties the record, so each wrong pick is checked for
            // exactly one spoken and one effect sound of its own.
            std::vector<std::string> sounds = sc.s.sounds();
            EXPECT_EQ(count(sounds, "audio/negative/negative-"), 1);
            EXPECT_EQ(count(sounds, "audio/fx/wrong"), 1);
            sc.s.advance(1.05);
            EXPECT_FLOAT_EQ(g->btn(w)->worldPosition().y, -15.0f);
            EXPECT_FLOAT_EQ(g->btn(w)->worldPosition().x, x);
            // Dropping one leaves the others where they stand.
            for (int r : right) EXPECT_EQ(g->btn(r)->worldPosition(), g->question().position[size_t(r)]);
            EXPECT_FALSE(g->complete());
        }
        EXPECT_EQ(g->correctNum, 0);
        EXPECT_EQ(sc.s.sent("QUESTIONOVER"), 0);
        // The right items are tapped with no time between them, so each pick must count at once
        // and not at the end of its animation.
        for (int r : right) sc.s.tap(g->btn(r));
        EXPECT_TRUE(g->complete());
    }
}

TEST(SortingGame, ARightPickNodsLightsTheLabelGrowsAndShrinksBackAndBursts) {
    for (const TapGame& t : kTapGames) {
        SCOPED_TRACE(t.name);
        SortingScene sc;
        SortingGame* g = t.get(sc);
        ASSERT_TRUE(sc.setUp(g));
        const int r = itemsWhere(*g, true)[0];
        GameObject* item = g->btn(r);
        // Taken before the tap, as the place where the burst has to appear.
        const Vec2 at = item->worldPosition();
        sc.s.tap(item);
        EXPECT_EQ(owlState(sc), "Yes");
        EXPECT_EQ(textColor(g->btnText(r)), g->answerColor);
        // An ASSERT, because the next line reads through the pointer.
        ASSERT_TRUE(ParticleManager::bursts(sc.s.world()).particle1);
        EXPECT_EQ(ParticleManager::bursts(sc.s.world()).particle1->worldPosition(), at);
        std::vector<std::string> sounds = sc.s.sounds();
        EXPECT_EQ(count(sounds, "audio/positive/positive-"), 1);
        EXPECT_EQ(count(sounds, "audio/fx/correct"), 1);

        // One second after the pick the item is near its largest, about double size, hence the
        // tolerance. At 2.05 seconds it must be back at exactly 1.
        sc.s.advance(1.0);
        EXPECT_NEAR(item->scale.x, 2.0f, 0.05f);
        EXPECT_NEAR(item->scale.y, 2.0f, 0.05f);
        sc.s.advance(1.05);
        EXPECT_FLOAT_EQ(item->scale.x, 1.0f);
        EXPECT_FALSE(colliderOn(item)) << "a found item cannot be picked again";
        // Found items stay (OddEven's move into the answer row is tested with it).
        EXPECT_TRUE(item->activeInHierarchy());
    }
}

TEST(SortingGame, OrdersAreSetRaisedAtEachPickAndSettledOneAndAHalfSecondsAfterIt) {
    for (const TapGame& t : kTapGames) {
        SCOPED_TRACE(t.name);
        SortingScene sc;
        SortingGame* g = t.get(sc);
        // Three right items, so that the two picks below leave the question open and its closing
        // cannot disturb the orders.
        ASSERT_TRUE(sc.setUpUntil(g, [&] { return g->totalAnswer == 3; }));
        std::vector<int> right = itemsWhere(*g, true);
        // FoodGroup has 0 here and is skipped, because its templates' own orders stay as they are.
        if (t.atSetup.item != 0)
            for (int i = 0; i < g->question().itemCount; ++i) {
                EXPECT_EQ(textOrder(g->btnText(i)), t.atSetup.label);
                EXPECT_EQ(spriteOrder(g->btn(i)), t.atSetup.item);
            }
        auto expectOrders = [&](int i, SortingOrders o, const char* when) {
            EXPECT_EQ(textOrder(g->btnText(i)), o.label) << "label of " << i << " " << when;
            EXPECT_EQ(spriteOrder(g->btn(i)), o.item) << "item " << i << " " << when;
        };

        sc.s.tap(g->btn(right[0]));
        expectOrders(right[0], t.raised, "at its pick");
        // The picks are half a second apart and each runs on its own clock. At 1.55 seconds the
        // first has settled while the second, at 1.05, is still raised; a shared timer would fail
        // one of the two checks.
        sc.s.advance(0.5);
        sc.s.tap(g->btn(right[1]));  // while the first still animates
        expectOrders(right[1], t.raised, "at its pick");
        sc.s.advance(0.95);
        expectOrders(right[0], t.raised, "1.45 s after its pick");
        sc.s.advance(0.1);
        expectOrders(right[0], t.settled, "1.55 s after its pick");
        expectOrders(right[1], t.raised, "1.05 s after its pick");
        sc.s.advance(0.5);
        expectOrders(right[1], t.settled, "1.55 s after its pick");
    }
}

TEST(SortingGame, SetupWritesTheLinesHidesThePanelWhereItShouldAndHangsEverythingOnGroupObject) {
    for (const TapGame& t : kTapGames) {
        SCOPED_TRACE(t.name);
        SortingScene sc;
        SortingGame* g = t.get(sc);
        ASSERT_TRUE(sc.setUp(g));
        GameObject* group = sc.s.find("groupObject");
        ASSERT_TRUE(group);
        // The object found by name must be the very one the game holds, since the game's pointer
        // is what the next setup starts from.
        EXPECT_EQ(group, g->groupObject.get());
        EXPECT_EQ(QuestionManager::titleLine(sc.s.world())->text, g->question().title);
        EXPECT_EQ(QuestionManager::instructionLine(sc.s.world())->text, g->question().instruction);
        EXPECT_FALSE(g->question().title.empty());
        EXPECT_FALSE(g->question().instruction.empty());
        EXPECT_EQ(panelPictureShown(sc), !t.hidesPanel);
        // Right items carry the answer number 1; a tap is judged against this value, so a
        // different one would turn right picks into wrong ones.
        EXPECT_EQ(sc.s.component<AnswerVars>("GameManager")->correctAnswer, 1);

        for (int i = 0; i < g->question().itemCount; ++i) {
            GameObject* item = g->btn(i);
            ASSERT_TRUE(item);
            // Items hang on the group and labels on their items, so removing the group takes the
            // whole question with it.
            EXPECT_EQ(item->parent(), group);
            EXPECT_EQ(g->btnText(i)->parent(), item);
            EXPECT_EQ(item->worldPosition(), g->question().position[size_t(i)]);
            EXPECT_EQ(textOf(g->btnText(i)), g->question().label[size_t(i)]);
            if (t.coloursLabels) {
                EXPECT_EQ(textColor(g->btnText(i)), g->textcolor);
            }
            auto* touch = item->get<NewTouch>();
            ASSERT_TRUE(touch);
            EXPECT_EQ(touch->numberBtn, i);
            // Index and answer number are what a tap reports to the game, so both must agree with
            // the question's arrays at the same index.
            EXPECT_EQ(touch->answerNumber, g->question().answer[size_t(i)]);
            EXPECT_EQ(NewTouch::routeFor(touch->currentGame), std::string(t.name));
        }
        // The game's prompt, once.
        EXPECT_EQ(count(sc.s.sounds(), "audio/questions/"), 0) << "nothing is read after the first frame";
        sc.s.advance(3);
        // Called directly to hear the prompt: the first setup's sounds were read above, so exactly
        // one prompt belongs to this call.
        g->SetupQuestion();
        EXPECT_EQ(count(sc.s.sounds(), std::string("audio/questions/") + GameRegistry::byClass(t.name)->prompt), 1);
        sc.s.advance(0.1);
        int groups = 0;
        // Objects already marked as destroyed are not counted, since the world may still list them
        // for a while.
        sc.s.world().forEachObject([&](GameObject& o) { groups += o.name == "groupObject" && !o.destroyed(); });
        EXPECT_EQ(groups, 1) << "a second setup replaces the first question";
    }
}

TEST(SortingGame, InThePlayOfALevelTheNextQuestionKeepsNothingOfThePreviousOne) {
    SortingScene sc(1);
    auto* g = sc.game<AnimalGroup>();
    // In this scene the level has already asked a question, so the test needs no setUp call of its
    // own.
    ASSERT_TRUE(g && g->groupObject);
    // Kept only to compare addresses; the object behind it is gone after the first round and must
    // not be read.
    GameObject* first = g->groupObject.get();
    // The size of the world with one question up. It must come back to this number after each
    // round, so a single leftover item or burst shows up.
    const size_t objectsDuringAQuestion = sc.s.world().objectCount();
    for (int round = 0; round < 3; ++round) {
        for (int r : itemsWhere(*g, true)) sc.s.tap(g->btn(r));
        ASSERT_TRUE(g->complete());
        // Just past the four seconds after which a question ends, by which time the next one must
        // be standing.
        sc.s.advance(4.1);
        ASSERT_TRUE(g->groupObject);
        EXPECT_NE(g->groupObject.get(), first);
        EXPECT_FALSE(g->complete());
        EXPECT_EQ(g->correctNum, 0);
        sc.s.advance(2.0);  // bursts gone
        EXPECT_EQ(sc.s.world().objectCount(), objectsDuringAQuestion);
    }
    EXPECT_EQ(sc.s.sent("QUESTIONOVER"), 3);
}

TEST(SortingGame, PicksThatNameNoWaitingItemChangeNothing) {
    SortingScene sc;
    auto* g = sc.game<AnimalGroup>();
    // Two right items, one of which is found below. A single pick counted by mistake would raise
    // correctNum to 2 and complete the question, so the checks notice each of the calls.
    ASSERT_TRUE(sc.setUpUntil(g, [&] { return g->totalAnswer == 2; }));
    const int r = itemsWhere(*g, true)[0];
    sc.s.tap(g->btn(r));
    // Calls no press can make: outside the items, or an item already found or dropped.
    g->correctPick(r);
    g->correctPick(-1);
    g->correctPick(6);
    g->wrongPick(99);
    EXPECT_EQ(g->correctNum, 1);
    EXPECT_FALSE(g->complete());
    const int w = itemsWhere(*g, false)[0];
    sc.s.tap(g->btn(w));
    // The item has been dropped already, so reporting it as right must not count either, though
    // its index is a valid one.
    g->correctPick(w);
    EXPECT_EQ(g->correctNum, 1);
    EXPECT_FALSE(g->complete());
}
