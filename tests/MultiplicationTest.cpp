// The multiplication grid: its numbers and products, selecting boxes, typing products, the glow
// and the end of the question.
#include <gtest/gtest.h>

#include <set>

#include "NumberScene.h"
#include "app/Messages.h"
#include "games/numbers/BoxGlow.h"
#include "games/numbers/Multiplication.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"
#include "quiz/tableScript.h"

namespace {
GameObject* box(Multiplication* g, int i) { return g->singleBox[size_t(i)].get(); }
std::string state(Multiplication* g, int i) { return box(g, i)->get<Animator>()->state(); }
Color colour(Multiplication* g, int i) { return box(g, i)->get<Sprite>()->color; }
bool solved(Multiplication* g, int i) { return box(g, i)->get<tableScript>()->boxStatus; }

// Types box i's product and presses Enter.
void answer(NumberScene& s, Multiplication* g, int i) { s.type(g, std::to_string(g->answerNum[size_t(i)]), true); }

// Which boxes look selected (selectColor and "glowing").
std::set<int> glowing(Multiplication* g) {
    // Collects the selected boxes and also checks, for each box, that animator state and colour
    // agree. Comparing the returned set therefore proves both signs of selection at once, and that
    // no second box is still lit.
    std::set<int> out;
    for (int i = 0; i < Multiplication::kBoxes; ++i) {
        bool glows = state(g, i) == "glowing";
        EXPECT_EQ(glows, colour(g, i) == g->selectColor) << "box " << i;
        if (glows) out.insert(i);
    }
    return out;
}
}  // namespace

TEST(Multiplication, TheGridHoldsFiveColumnNumbersFourRowsAndTwentyHiddenProducts) {
    NumberScene s(4);
    auto* g = s.game<Multiplication>();
    // Box 19 is the last one, so its presence stands for a grid filled to the end before the loops
    // below index it.
    ASSERT_TRUE(g && box(g, 19));
    EXPECT_EQ(QuestionManager::titleLine(s.world())->text, "MULTIPLICATION");
    EXPECT_TRUE(QuestionManager::instructionLine(s.world())->wrap);
    EXPECT_FALSE(s.panelShown());

    std::set<int> columns(g->topNum.begin(), g->topNum.end());
    // A set drops duplicates, so five entries mean that all five column numbers differ. It is also
    // sorted, which makes its first and last entries the smallest and largest.
    EXPECT_EQ(columns.size(), 5u);
    EXPECT_GE(*columns.begin(), 1);
    EXPECT_LE(*columns.rbegin(), 9);
    // The rows reuse the first four column numbers in reverse. Columns 2, 5, 7, 3, 9 give rows 3,
    // 7, 5, 2, and the fifth column number is in no row.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g->botNum[size_t(r)], g->topNum[size_t(3 - r)]);

    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s.label(g->textTop[size_t(c)]), std::to_string(g->topNum[size_t(c)]));
        EXPECT_EQ(g->textTop[size_t(c)]->worldPosition(), (Vec2{Multiplication::kColumnX[c], 1.5f}));
        EXPECT_EQ(s.text(g->textTop[size_t(c)])->color, g->textSideColor);
    }
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(s.label(g->textBottom[size_t(r)]), std::to_string(g->botNum[size_t(r)]));
        EXPECT_EQ(g->textBottom[size_t(r)]->worldPosition(), (Vec2{-4.3f, Multiplication::kRowY[r]}));
    }
    EXPECT_EQ(s.label(g->symbol), "\u00D7");

    GameObject* grid = g->table.get();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->worldPosition(), (Vec2{-1.0f, -1.15f}));
    for (int i = 0; i < 20; ++i) {
        // Boxes are numbered along the rows, five to a row: box 7 is row 1, column 2, and its
        // product is botNum[1] * topNum[2].
        const int r = i / 5, c = i % 5;
        EXPECT_EQ(g->answerNum[size_t(i)], g->botNum[size_t(r)] * g->topNum[size_t(c)]);
        // Each box sits in its row and column, where marker i + 1 was; the markers are gone.
        Vec2 at = box(g, i)->worldPosition();
        EXPECT_NEAR(at.x, Multiplication::kColumnX[c], 1e-4) << i;
        EXPECT_NEAR(at.y, Multiplication::kRowY[r], 1e-4) << i;
        // Marker names count from 1 and boxes from 0, so box 0 replaces "singlebox1" and box 19
        // replaces "singlebox20".
        EXPECT_EQ(grid->findChild("singlebox" + std::to_string(i + 1)), nullptr);
        auto* t = box(g, i)->get<tableScript>();
        EXPECT_EQ(t->boxnumber, i);
        EXPECT_EQ(t->boxAnswer, g->answerNum[size_t(i)]);
        EXPECT_FALSE(t->boxStatus);
        EXPECT_EQ(s.label(g->singleBoxtext[size_t(i)]), std::to_string(g->answerNum[size_t(i)]));
        // The product is written in the label from the start and only its colour hides it, so
        // revealing a box is a change of colour, not of text.
        EXPECT_EQ(s.text(g->singleBoxtext[size_t(i)])->color, g->hidecolor);
        EXPECT_EQ(g->singleBoxtext[size_t(i)]->parent(), box(g, i));
    }
    EXPECT_EQ(glowing(g), std::set<int>{0});
    EXPECT_EQ(colour(g, 1), g->defaultColor);
}

TEST(Multiplication, ARightProductRevealsTheBoxAndSelectsTheLowestUnsolvedOne) {
    NumberScene s(4);
    auto* g = s.game<Multiplication>();
    // Box 7 is taken out of order so that the next selection tells two rules apart: the lowest
    // unsolved box is 0, the following one is 8.
    s.tap(box(g, 7));
    EXPECT_EQ(g->selectBoxAnswer, 7);
    EXPECT_EQ(glowing(g), std::set<int>{7});

    answer(s, g, 7);
    EXPECT_EQ(s.owl(), "Yes");
    EXPECT_TRUE(s.heard({kCorrect}));
    EXPECT_TRUE(solved(g, 7));
    EXPECT_EQ(s.text(g->singleBoxtext[7])->color, g->textcolor);
    EXPECT_FALSE(s.collidable(box(g, 7)));
    EXPECT_EQ(g->totalcorrect, 1);
    EXPECT_EQ(g->screenText(), "0");
    EXPECT_EQ(g->selectBoxAnswer, 0) << "the lowest unsolved box, not box 8";
    EXPECT_EQ(glowing(g), std::set<int>{0});
    EXPECT_EQ(g->oldSelectBox, 0);

    answer(s, g, 0);
    EXPECT_EQ(g->selectBoxAnswer, 1);
    // With 7, 0 and 12 solved the search starts from the beginning again and finds box 1, rather
    // than going on from 12 to 13.
    s.tap(box(g, 12));
    answer(s, g, 12);
    EXPECT_EQ(g->selectBoxAnswer, 1);
    EXPECT_EQ(glowing(g), std::set<int>{1});
}

TEST(Multiplication, ASolvedBoxCannotBeSelectedAndAnotherUnsolvedBoxTakesTheGlow) {
    NumberScene s(4);
    auto* g = s.game<Multiplication>();
    answer(s, g, 0);
    ASSERT_TRUE(solved(g, 0));
    EXPECT_EQ(s.tap(box(g, 0)), nullptr) << "its collider is off";
    // Calling selectbox directly goes round the hit test, so this checks the method's own refusal
    // of a solved box and not just the missing collider.
    g->selectbox(0);  // by any other road it is ignored as well
    EXPECT_EQ(g->selectBoxAnswer, 1);
    EXPECT_EQ(glowing(g), std::set<int>{1});
    EXPECT_EQ(colour(g, 0), g->defaultColor);

    s.tap(box(g, 9));
    EXPECT_EQ(glowing(g), std::set<int>{9});
    // Only one box may glow, so selecting box 9 has to put box 1 back to "stable" as well as light
    // the new one.
    EXPECT_EQ(state(g, 1), "stable");
    s.tap(box(g, 4));
    EXPECT_EQ(glowing(g), std::set<int>{4});

    // The solved box's product typed again while another box is selected is wrong.
    if (g->answerNum[0] != g->answerNum[4]) {
        // Box 4 is selected here, so Enter is judged against its product. A number that was right
        // for box 0 earns nothing, and the count stays at 1.
        answer(s, g, 0);
        EXPECT_EQ(s.owl(), "No");
        EXPECT_EQ(g->totalcorrect, 1);
    }
}

TEST(Multiplication, AWrongProductLeavesTheBoxAsItWas) {
    NumberScene s(4);
    auto* g = s.game<Multiplication>();
    s.tap(box(g, 3));
    s.settle();
    // One more than the product is wrong for box 3 even when it happens to be the product of some
    // other box in the grid.
    s.type(g, std::to_string(g->answerNum[3] + 1), true);
    EXPECT_EQ(s.owl(), "No");
    EXPECT_TRUE(s.heard({kWrong, kEncourage}));
    EXPECT_FALSE(solved(g, 3));
    EXPECT_EQ(glowing(g), std::set<int>{3});
    EXPECT_EQ(g->screenText(), "0");
    EXPECT_EQ(g->totalcorrect, 0);
}

TEST(Multiplication, TheTwentiethProductEndsTheQuestion) {
    NumberScene s;
    auto* g = s.setup<Multiplication>();
    // The count and the height are read before any answer, so the checks below measure the change
    // made by this question alone.
    const int solvedBefore = ScoreManager::Instance(s.world())->questionNumber;
    const float instructionY = QuestionManager::instructionLine(s.world())->gameObject()->position.y;
    // No taps are needed: box 0 starts selected and each right answer selects the lowest unsolved
    // box, so box i is the selected one when its product is typed.
    for (int i = 0; i < 19; ++i) answer(s, g, i);
    EXPECT_EQ(g->totalcorrect, 19);
    EXPECT_EQ(g->selectBoxAnswer, 19);
    // Nineteen answers must not end the question early; the keypad still takes presses for the
    // last one.
    EXPECT_TRUE(s.collidable(g->calEnterBtn.get()));
    s.settle();
    answer(s, g, 19);
    EXPECT_TRUE(s.heard({kCorrect, kPraise}));
    EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, solvedBefore + 1);
    EXPECT_FALSE(s.collidable(g->calEnterBtn.get()));
    EXPECT_FALSE(s.collidable(g->calClearBtn.get()));
    for (auto& key : g->calbtn) EXPECT_FALSE(s.collidable(key.get()));
    // There is no unsolved box left to select, so the glow goes out altogether.
    EXPECT_TRUE(glowing(g).empty());

    // The two waits bracket a delay of four seconds: nothing is sent at 3.9, and the message is
    // out by 4.05.
    s.advance(3.9);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
    EXPECT_TRUE(QuestionManager::instructionLine(s.world())->wrap);
    s.advance(0.15);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 1);
    // The instruction line is shared with other games, so wrapping and the shift by kWrappedDrop
    // have to be undone when the question ends, or the next game would inherit them.
    EXPECT_FALSE(QuestionManager::instructionLine(s.world())->wrap);
    EXPECT_EQ(QuestionManager::instructionLine(s.world())->gameObject()->position.y, instructionY + Multiplication::kWrappedDrop);
    EXPECT_TRUE(s.panelShown());
    // The question's objects are looked for a moment after the message, not in the same step.
    s.advance(0.05);
    EXPECT_EQ(s.find("groupObject"), nullptr);
}

TEST(Multiplication, TheNextQuestionIsAnotherGrid) {
    NumberScene s(4);
    auto* g = s.game<Multiplication>();
    for (int i = 0; i < 20; ++i) answer(s, g, i);
    // 4.1 seconds carries the scene past the end of the question and into the next setup. The same
    // component is used again, so its count, selection, wrapping and keypad must all be reset.
    s.advance(4.1);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 1);
    EXPECT_EQ(g->totalcorrect, 0);
    EXPECT_TRUE(QuestionManager::instructionLine(s.world())->wrap);
    EXPECT_EQ(glowing(g), std::set<int>{0});
    EXPECT_TRUE(s.collidable(g->calEnterBtn.get()));
}

TEST(Multiplication, TheSelectedBoxBreathesAndTheOthersKeepTheirSize) {
    NumberScene s(4);
    auto* g = s.game<Multiplication>();
    // The size is read before the box is selected, because the glow changes the sprite's size
    // while it runs. The same value serves for box 0, as the boxes are equally large.
    const Vec2 own = box(g, 5)->get<Sprite>()->size;
    s.tap(box(g, 5));
    // Half a period after the tap the growth is at its peak of 1 + kGrowth; the check allows 2
    // percent of the width for the frame it lands on.
    s.advance(BoxGlow::kPeriod / 2);
    EXPECT_NEAR(box(g, 5)->get<Sprite>()->size.x, own.x * (1 + BoxGlow::kGrowth), own.x * 0.02);
    EXPECT_EQ(box(g, 0)->get<Sprite>()->size, own);
    // Selecting box 6 takes the glow from box 5 in mid-breath, so its size must be restored
    // exactly and not left at whatever it had reached.
    s.tap(box(g, 6));
    s.advance(0.1);
    EXPECT_EQ(box(g, 5)->get<Sprite>()->size, own) << "back to its own size once stable";
}

// A finger on a box, or off its edge into the gap towards the next, picks that box and no other.
TEST(Multiplication, EachBoxTakesThePressesOnItsOwnSquare) {
    NumberScene s(4);
    auto* g = s.game<Multiplication>();
    ASSERT_TRUE(g);
    for (int i = 0; i < Multiplication::kBoxes; ++i) {
        const Vec2 at = box(g, i)->worldPosition();
        // The centre and four points near the corners must hit the box. Reaching 0.6 on both axes
        // at once rules out a round or smaller press area.
        for (Vec2 off : {Vec2{0, 0}, Vec2{0.6f, 0.6f}, Vec2{-0.6f, -0.6f}, Vec2{0.6f, -0.6f}, Vec2{-0.6f, 0.6f}})
            EXPECT_EQ(s.world().hitTest({at.x + off.x, at.y + off.y}), box(g, i)) << "box " << i;
        // Just past the middle of each side the box must no longer answer, so its half width lies
        // between 0.6 and 0.64 and neighbours do not take each other's presses.
        for (Vec2 off : {Vec2{0.64f, 0}, Vec2{-0.64f, 0}, Vec2{0, 0.64f}, Vec2{0, -0.64f}})
            EXPECT_NE(s.world().hitTest({at.x + off.x, at.y + off.y}), box(g, i)) << "box " << i;
    }
}
