// The number sequence: four numbers right to left, the leftmost hidden and typed on the keypad.
#include <gtest/gtest.h>

#include "NumberScene.h"
#include "app/Messages.h"
#include "games/numbers/NextNumberGame.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"

namespace {
Sprite* sprite(const Ref<GameObject>& o) { return o->get<Sprite>(); }
}  // namespace

// The direction counts only by being even or odd. With 210, 2, 40 each number is 40 less, down to
// 90; with direction 3 the same start climbs to 330. The cases at 200 and 699 with step 49 reach
// the lowest and highest fourth numbers, 53 and 846.
TEST(NextNumberGame, EvenDirectionsFallAndOddOnesRise) {
    struct Case {
        int first, direction, step;
        std::array<int, 4> numbers;
    } cases[] = {
        {210, 2, 40, {210, 170, 130, 90}}, {210, 3, 40, {210, 250, 290, 330}}, {200, 0, 49, {200, 151, 102, 53}},
        {699, 5, 49, {699, 748, 797, 846}}, {350, 4, 10, {350, 340, 330, 320}}, {350, 1, 10, {350, 360, 370, 380}},
    };
    for (auto& c : cases) EXPECT_EQ(NextNumberGame::sequence(c.first, c.direction, c.step), c.numbers) << c.first << " " << c.direction;
}

TEST(NextNumberGame, TheSequenceReadsLeftToRightWithTheLastNumberHiddenOnTheRight) {
    NumberScene s;
    auto* g = s.setup<NextNumberGame>();
    EXPECT_EQ(QuestionManager::titleLine(s.world())->text, "NUMBERS");
    EXPECT_EQ(QuestionManager::instructionLine(s.world())->text, "What number should come next?");
    EXPECT_FALSE(s.panelShown());
    // Fixed numbers replace the random draw, so the labels can be checked against known text: 210
    // falling by 40.
    g->showSequence(210, 2, 40);
    const float xs[4] = {-1.96f, -0.47f, 1.02f, 2.42f};
    const char* shows[4] = {"210", "170", "130", "90"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(g->displayObj[size_t(i)]);
        EXPECT_EQ(g->displayObj[size_t(i)]->worldPosition(), (Vec2{xs[i], -0.27f}));
        EXPECT_EQ(s.label(g->displayObjtext[size_t(i)]), shows[i]);
        EXPECT_EQ(g->displayObjtext[size_t(i)]->parent(), g->displayObj[size_t(i)].get());
        if (i > 0) {
            EXPECT_GT(xs[i], xs[i - 1]) << "a child reading left to right meets the numbers in order";
        }
    }
    EXPECT_EQ(s.text(g->displayObjtext[0])->color, g->textcolor);
    // Only the alpha hides the answer; the label already holds "90", as the loop above has
    // checked.
    EXPECT_EQ(s.text(g->displayObjtext[3])->color.a, 0) << "the answer is there but unseen";
    EXPECT_EQ(sprite(g->displayObj[3])->order, 1);
    EXPECT_EQ(s.text(g->displayObjtext[3])->order, 3);
}

TEST(NextNumberGame, AWrongNumberClearsTheScreenAndTheQuestionGoesOn) {
    NumberScene s;
    auto* g = s.setup<NextNumberGame>();
    g->showSequence(210, 2, 40);
    // 130 is on the screen as the third number, but only the hidden fourth one counts as an
    // answer.
    s.type(g, "130", true);
    EXPECT_EQ(s.owl(), "No");
    EXPECT_TRUE(s.heard({kEncourage, kWrong}));
    EXPECT_EQ(g->screenText(), "0");
    s.type(g, "330", true);  // the rising answer is wrong for a falling sequence
    EXPECT_EQ(s.owl(), "No");
    EXPECT_TRUE(s.collidable(g->calEnterBtn.get()));
    // Longer than the four seconds after which a solved question ends, so a wrong answer that
    // started that countdown would show here.
    s.advance(5);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
}

TEST(NextNumberGame, TheRightNumberIsRevealedAndEndsTheQuestionFourSecondsLater) {
    NumberScene s;
    auto* g = s.setup<NextNumberGame>();
    g->showSequence(210, 2, 40);
    const int solvedBefore = ScoreManager::Instance(s.world())->questionNumber;
    GameObject* fourth = g->displayObj[3].get();
    s.type(g, "90", true);
    EXPECT_EQ(s.owl(), "Yes");
    EXPECT_TRUE(s.heard({kPraise, kCorrect}));
    EXPECT_EQ(s.text(g->displayObjtext[3])->color, g->textcolor);
    // The solved box moves from drawing order 1 to 2, still below its number at order 3.
    EXPECT_EQ(sprite(g->displayObj[3])->order, 2);
    EXPECT_EQ(g->screenText(), "90") << "the typed number stays";
    EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, solvedBefore + 1);
    EXPECT_FALSE(s.collidable(g->calEnterBtn.get()));
    EXPECT_FALSE(s.collidable(g->calClearBtn.get()));
    for (auto& key : g->calbtn) EXPECT_FALSE(s.collidable(key.get()));
    // Two tweens run on the box in sequence: it grows to double size in one second, and the
    // second, held back by a delay of one second, takes it back to normal size.
    auto tweens = s.world().tweens().runningOn(fourth);
    ASSERT_EQ(tweens.size(), 2u);
    EXPECT_EQ(tweens[0].to, (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(tweens[0].seconds, 1.0f);
    EXPECT_EQ(tweens[1].to, (Vec2{1, 1}));
    EXPECT_FLOAT_EQ(tweens[1].delay, 1.0f);
    int bursts = 0;
    s.world().forEachObject([&](GameObject& o) { bursts += o.name == "blast"; });
    EXPECT_EQ(bursts, 1);

    // The keypad is off by now, so the method is called directly. It must notice for itself that
    // the question is solved, or the score would count it twice.
    g->checkNumber();  // a second Enter by any road counts nothing
    EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, solvedBefore + 1);
    s.advance(2.1);
    EXPECT_EQ(fourth->scale, (Vec2{1, 1}));
    // With the 2.1 seconds before it this makes 3.9, just short of the end; the next 0.15 crosses
    // the four seconds.
    s.advance(1.8);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
    s.advance(0.15);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 1);
    EXPECT_TRUE(s.panelShown());
}

TEST(NextNumberGame, DrawsCoverTheirRangesAndBothDirectionsComeEquallyOften) {
    NumberScene s;
    auto* g = s.game<NextNumberGame>();
    // Each extreme starts at the opposite end of the range, so the first draw already replaces it
    // or equals it.
    int falling = 0, lowFirst = 699, highFirst = 200;
    const int n = 600;
    for (int q = 0; q < n; ++q) {
        // The draw follows the clock, so it is fixed to a new tick for each question.
        s.world().clock().fix(GameScene::kSomeTicks + q * 15485863LL);
        g->SetupQuestion();
        const auto& v = g->numList;
        // The sign carries the direction: negative falls, positive rises. The size must be 10 to
        // 49 either way.
        const int step = v[1] - v[0];
        ASSERT_TRUE((step >= 10 && step <= 49) || (step <= -10 && step >= -49)) << step;
        ASSERT_EQ(v[2] - v[1], step);
        ASSERT_EQ(v[3] - v[2], step);
        // The smallest fourth number comes from the lowest start and the largest falling step: 200
        // - 3 * 49 = 53.
        ASSERT_GE(v[3], 53);
        falling += step < 0;
        lowFirst = std::min(lowFirst, g->topNum);
        highFirst = std::max(highFirst, g->topNum);
        s.advance(1.0 / 60);
    }
    // Of 600 draws, between 258 and 342 may fall.
    EXPECT_NEAR(double(falling) / n, 0.5, 0.07);
    // The draws must come within 15 of both ends, 200 and 699, without passing them.
    EXPECT_LT(lowFirst, 215);
    EXPECT_GT(highFirst, 685);
    EXPECT_GE(lowFirst, 200);
    EXPECT_LE(highFirst, 699);
}
