// Addition against subtraction, on level 7.
#include <gtest/gtest.h>

#include "NumberScene.h"
#include "games/numbers/AddSubtract.h"
#include "quiz/MathEqualTouch.h"
#include "quiz/QuestionManager.h"

TEST(AddSubtract, LevelSevenMatchesSubtractionsOnTheLeftWithAdditionsOnTheRight) {
    NumberScene s(7);
    auto* g = s.game<AddSubtract>();
    ASSERT_TRUE(g && g->leftBtns[0]);
    EXPECT_EQ(QuestionManager::titleLine(s.world())->text, "ADDITION AND SUBTRACTION");
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_NE(s.label(g->leftBtnstext[size_t(slot)]).find(" \u2212 "), std::string::npos);
        EXPECT_NE(s.label(g->rightBtnstext[size_t(slot)]).find(" + "), std::string::npos);
        for (bool left : {true, false}) {
            auto* touch = (left ? g->leftBtns : g->rightBtns)[size_t(slot)]->get<MathEqualTouch>();
            ASSERT_TRUE(touch);
            EXPECT_EQ(touch->currentGame, "addsubtract");
            EXPECT_EQ(touch->useTouch, left ? "leftside" : "rightside");
            EXPECT_EQ(touch->numTouch, slot);
        }
    }
    // A press reaches this game through its button.
    s.tap(g->rightBtns[2].get());
    EXPECT_TRUE(g->SelectRight);
    EXPECT_EQ(g->answerRight, 2);
}
