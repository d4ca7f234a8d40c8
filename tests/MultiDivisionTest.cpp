// Multiplication against division, on level 8.
#include <gtest/gtest.h>

#include <algorithm>

#include "NumberScene.h"
#include "engine/sdl/SdlTextCache.h"
#include "games/numbers/MultiDivision.h"
#include "quiz/MathEqualTouch.h"
#include "quiz/QuestionManager.h"

namespace {
// The sign is spelled as its two UTF-8 bytes and kept in a constant of its own, since a hex escape
// runs on through following hex digits: a label such as "90 / 3" written in one literal could
// swallow its neighbours.
const std::string kDivide = "\xC3\xB7";  // U+00F7
}

TEST(MultiDivision, LevelEightMatchesDivisionsOnTheLeftWithProductsOnTheRight) {
    NumberScene s(8);
    auto* g = s.game<MultiDivision>();
    ASSERT_TRUE(g && g->leftBtns[0]);
    EXPECT_EQ(QuestionManager::titleLine(s.world())->text, "MULTIPLICATION AND DIVISION");
    for (int slot = 0; slot < 4; ++slot) {
        // The spaces are part of the search, so a label with the sign jammed against a number
        // fails too.
        EXPECT_NE(s.label(g->leftBtnstext[size_t(slot)]).find(" " + kDivide + " "), std::string::npos);
        EXPECT_NE(s.label(g->rightBtnstext[size_t(slot)]).find(" \u00D7 "), std::string::npos);
        EXPECT_EQ(g->leftBtns[size_t(slot)]->get<MathEqualTouch>()->currentGame, "multidivision");
    }
    s.tap(g->leftBtns[1].get());
    EXPECT_TRUE(g->selectLeft);
    EXPECT_EQ(g->answerLeft, 1);
}

TEST(MultiDivision, EveryLabelShowsInTheGamesFont) {
    for (auto& row : MultiDivision::table()) {
        EXPECT_TRUE(SdlTextCache::canShow(row[0])) << row[0];
        EXPECT_TRUE(SdlTextCache::canShow(row[1])) << row[1];
        EXPECT_NE(row[1].find(kDivide), std::string::npos) << "the division sign is U+00F7: " << row[1];
    }
}

// Rows 0 ("6 x 5 =", "60 / 2 =") and 13 ("10 x 3 =", "90 / 3 =") are all worth 30: 6 x 5 with
// 90 / 3 is a right pair as the instruction says, and the other two of 30 still pair after it.
TEST(MultiDivision, TwoEquationsOfEqualValuePairWhicheverRowsTheyComeFrom) {
    NumberScene s;
    MultiDivision* g = s.game<MultiDivision>();
    int64_t ticks = GameScene::kSomeTicks;
    // Turns a table row into the slot it was drawn for, or -1 when it is not on the board. It
    // captures g by reference, so it follows the pointer when the loop below replaces it.
    auto slotOf = [&](int row) {
        auto it = std::find(g->selectEquation.begin(), g->selectEquation.end(), row);
        return it == g->selectEquation.end() ? -1 : int(it - g->selectEquation.begin());
    };
    // Which rows appear depends on the clock, so each try moves the ticks on and sets up again
    // until rows 0 and 13 are both drawn. After 2000 tries the asserts below report the missing
    // row.
    for (int tries = 0; tries < 2000 && (slotOf(0) < 0 || slotOf(13) < 0); ++tries) g = s.setup<MultiDivision>(ticks += 104729);
    const int sixFive = slotOf(0), ninetyThree = slotOf(13);
    ASSERT_GE(sixFive, 0);
    ASSERT_GE(ninetyThree, 0);
    ASSERT_EQ(s.label(g->rightBtnstext[size_t(sixFive)]), "6 \u00D7 5 =");
    ASSERT_EQ(s.label(g->leftBtnstext[size_t(ninetyThree)]), "90 " + kDivide + " 3 =");

    // One slot index names the same row in both columns, so this pair crosses slots: 6 x 5 = 30
    // from row 0, 90 / 3 = 30 from row 13.
    s.tap(g->rightBtns[size_t(sixFive)].get());
    s.tap(g->leftBtns[size_t(ninetyThree)].get());
    EXPECT_EQ(s.owl(), "Yes");
    EXPECT_EQ(g->currentCorrect, 1);
    // The matched buttons stay for a while after the answer; their references turn false once the
    // objects are destroyed.
    s.advance(3.6);
    EXPECT_FALSE(g->rightBtns[size_t(sixFive)]) << "the pair is gone";
    EXPECT_FALSE(g->leftBtns[size_t(ninetyThree)]);

    s.tap(g->leftBtns[size_t(sixFive)].get());  // "60 / 2 =" with "10 x 3 ="
    s.tap(g->rightBtns[size_t(ninetyThree)].get());
    EXPECT_EQ(g->currentCorrect, 2);
}
