// Odd and even: its draws and its row of found answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SortingTestScene.h"
#include "engine/core/Random.h"
#include "games/sorting/OddEven.h"

// Reseeding the world's generator before each draw makes every question repeatable from its seed,
// so the seed printed with a failure is enough to draw the same five circles again.
TEST(OddEven, EveryDrawShowsFiveDifferentNumbersThreeOfTheAskedParity) {
    World w;
    OddEven& g = loneGame<OddEven>(w);
    // These three sets gather over all the seeds and are checked after the loop. A draw that
    // always put the right numbers on the same circles or in the same slots would pass each check
    // on a single question and fail only there.
    std::set<int> rightCircles, rightSlots;
    std::set<bool> kinds;
    for (uint32_t seed = 0; seed < 3000; ++seed) {
        g.world().random().seed(seed);
        SortingQuestion q = g.drawQuestion();
        kinds.insert(g.askOdd);
        EXPECT_EQ(q.instruction, g.askOdd ? "Identify three odd numbers." : "Identify three even numbers.");
        ASSERT_EQ(q.itemCount, 5);
        EXPECT_EQ(q.totalAnswer, 3);
        std::set<int> numbers, slots;
        int right = 0;
        for (int i = 0; i < 5; ++i) {
            const int n = std::stoi(q.label[size_t(i)]);
            EXPECT_GE(n, 5);
            EXPECT_LE(n, 89);
            numbers.insert(n);
            // Comparing the two booleans covers both kinds of question: with askOdd true, 7 gives
            // true == true; with askOdd false, 8 gives false == false. The remainder test is
            // enough for odd numbers because the draws are positive.
            const bool asked = (n % 2 == 1) == g.askOdd;
            EXPECT_EQ(q.answer[size_t(i)] == 1, asked) << "seed " << seed << " circle " << i;
            const int slot = g.ranPlace[size_t(i)];
            slots.insert(slot);
            if (asked) {
                ++right;
                rightCircles.insert(i);
                rightSlots.insert(slot);
            }
        }
        EXPECT_EQ(numbers.size(), 5u) << "seed " << seed;
        EXPECT_EQ(slots.size(), 5u) << "one circle a slot";
        EXPECT_EQ(right, 3);
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(rightCircles.size(), 5u);
    EXPECT_EQ(rightSlots.size(), 5u);
}

TEST(OddEven, FoundCirclesFillTheAnswerRowFromTheLeftInPickOrderAndAWrongOneDropsAlone) {
    SortingScene sc;
    auto* g = sc.game<OddEven>();
    ASSERT_TRUE(sc.setUp(g));
    std::vector<int> right = itemsWhere(*g, true), wrong = itemsWhere(*g, false);
    // Found in the reverse of their index order, with a wrong tap between.
    std::reverse(right.begin(), right.end());
    // The three places of the answer row are 2.55 apart and share one height, so the n-th circle
    // found belongs in row[n], whatever its index.
    const Vec2 row[3] = {{-0.8f, -1.52f}, {1.75f, -1.52f}, {4.3f, -1.52f}};

    sc.s.tap(g->btn(right[0]));
    sc.s.advance(0.5);
    EXPECT_LT(g->btn(right[0])->scale.x, 2.0f);
    EXPECT_GT(g->btn(right[0])->scale.x, 1.0f) << "grows while it travels";
    sc.s.tap(g->btn(wrong[0]));
    // The wrong circle gets its full drop here, while the first right one has by now had 1.55
    // seconds for its travel.
    sc.s.advance(1.05);
    EXPECT_TRUE(closeTo(g->btn(right[0])->worldPosition(), row[0]));
    EXPECT_FLOAT_EQ(g->btn(wrong[0])->worldPosition().y, -15.0f);
    // The second wrong circle was not tapped, so it must still be where the question put it. It
    // drops only once the third right one is in.
    EXPECT_EQ(g->btn(wrong[1])->worldPosition(), g->question().position[size_t(wrong[1])]);

    sc.s.tap(g->btn(right[1]));
    sc.s.advance(1.05);
    EXPECT_TRUE(closeTo(g->btn(right[1])->worldPosition(), row[1]));
    sc.s.tap(g->btn(right[2]));
    sc.s.advance(1.05);
    EXPECT_TRUE(closeTo(g->btn(right[2])->worldPosition(), row[2]));
    EXPECT_FLOAT_EQ(g->btn(wrong[1])->worldPosition().y, -15.0f) << "the rest drop at completion";
    sc.s.advance(1.0);
    for (int r : right) EXPECT_FLOAT_EQ(g->btn(r)->scale.x, 1.0f);
}
