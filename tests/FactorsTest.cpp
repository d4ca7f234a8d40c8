// Factors: how the numbers are chosen and its number circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "SortingTestScene.h"
#include "engine/core/Random.h"
#include "games/sorting/Factors.h"

namespace {
// The numbers on a question's circles, parsed from their labels and split by whether the matching
// answer flag is 1.
struct Shown {
    std::vector<int> right, wrong;
};
Shown shown(const Factors& g, const SortingQuestion& q) {
    Shown s;
    for (int i = 0; i < q.itemCount; ++i)
        (q.answer[size_t(i)] == 1 ? s.right : s.wrong).push_back(std::stoi(q.label[size_t(i)]));
    // Only the right numbers are sorted, so tests can compare them with an ascending list
    // whichever circles they landed on. The wrong ones stay in circle order.
    std::sort(s.right.begin(), s.right.end());
    (void)g;
    return s;
}

// Draws with seeds from 0 on until the number is n; calls `check` on each such question.
int forNumber(Factors& g, int n, const std::function<void(const SortingQuestion&)>& check, int wanted = 60) {
    int found = 0;
    // The seed limit ends the search even if n is seldom or not drawn, so the result can be below
    // `wanted`, or 0. Callers expect more than 0, since otherwise a test whose checks did not run
    // would pass.
    for (uint32_t seed = 0; seed < 200000 && found < wanted; ++seed) {
        g.world().random().seed(seed);
        SortingQuestion q = g.drawQuestion();
        // The number is known only after the draw, so it is read here and not before.
        if (g.number != n) continue;
        ++found;
        check(q);
    }
    return found;
}
}  // namespace

TEST(Factors, APrimeShowsOneAndItselfAsItsTwoRightCircles) {
    World world;
    Factors& g = loneGame<Factors>(world);
    int found = forNumber(g, 31, [&](const SortingQuestion& q) {
        EXPECT_EQ(q.totalAnswer, 2);
        Shown s = shown(g, q);
        EXPECT_EQ(s.right, (std::vector<int>{1, 31}));
        // A failed ASSERT leaves only this lambda call: forNumber has already counted the question
        // and goes on to the next seed.
        ASSERT_EQ(s.wrong.size(), 4u);
        // No number from 20 to 49 except 31 divides 31: 20 to 30 are more than half of it, and 32
        // to 49 are larger than it.
        for (int w : s.wrong) {
            EXPECT_GE(w, 20);
            EXPECT_LE(w, 49);
            EXPECT_NE(w, 31);
        }
    });
    EXPECT_GT(found, 0);
}

// 25 is 5 x 5, so the root counts once and the factors are 1, 5 and 25.
TEST(Factors, APrimesSquareShowsItsThreeFactors) {
    World world;
    Factors& g = loneGame<Factors>(world);
    int found = forNumber(g, 25, [&](const SortingQuestion& q) {
        EXPECT_EQ(q.totalAnswer, 3);
        EXPECT_EQ(shown(g, q).right, (std::vector<int>{1, 5, 25}));
    });
    EXPECT_GT(found, 0);
}

TEST(Factors, FortyEightShowsThreeOfItsTenFactorsAnyOfThemAndNoWrongDivisor) {
    World world;
    Factors& g = loneGame<Factors>(world);
    const std::set<int> divisors = {1, 2, 3, 4, 6, 8, 12, 16, 24, 48};
    std::set<int> seen;
    int found = forNumber(
        g, 48,
        [&](const SortingQuestion& q) {
            EXPECT_EQ(g.NumberList, std::vector<int>(divisors.begin(), divisors.end()));
            EXPECT_EQ(q.totalAnswer, 3);
            Shown s = shown(g, q);
            ASSERT_EQ(s.right.size(), 3u);
            for (int r : s.right) {
                EXPECT_TRUE(divisors.count(r)) << r;
                seen.insert(r);
            }
            for (int w : s.wrong) EXPECT_FALSE(divisors.count(w)) << w;  // never 24 or 48
        },
        400);
    EXPECT_GT(found, 0);
    // With three factors a question, ten need at least four questions; asking for 400 leaves room
    // for repeats.
    EXPECT_EQ(seen, divisors);
}

TEST(Factors, EveryDrawShowsSixDifferentNumbersWithExactlyTheDivisorsRight) {
    World world;
    Factors& g = loneGame<Factors>(world);
    std::set<int> numbers, rightCircles;
    for (uint32_t seed = 0; seed < 3000; ++seed) {
        g.world().random().seed(seed);
        SortingQuestion q = g.drawQuestion();
        EXPECT_EQ(q.instruction, "Tap the factors of the number shown.");
        ASSERT_EQ(q.itemCount, 6);
        numbers.insert(g.number);
        std::set<int> labels;
        int right = 0;
        for (int i = 0; i < 6; ++i) {
            const int n = std::stoi(q.label[size_t(i)]);
            labels.insert(n);
            // Checks both directions: for 48, a 16 must be marked right, and a 20 must not, as 48
            // % 20 is 8.
            EXPECT_EQ(q.answer[size_t(i)] == 1, g.number % n == 0) << "seed " << seed << " shows " << n;
            if (q.answer[size_t(i)] == 1) {
                ++right;
                rightCircles.insert(i);
            }
        }
        // The set drops duplicates, so a size of 6 means six different numbers.
        EXPECT_EQ(labels.size(), 6u) << "seed " << seed;
        EXPECT_EQ(q.totalAnswer, right);
    }
    EXPECT_EQ(numbers.size(), 30u) << "every number from 20 to 49";
    // These are positions, not numbers: each of the six circles must have held a right answer at
    // least once.
    EXPECT_EQ(rightCircles.size(), 6u);
}

TEST(Factors, ThePrimeQuestionEndsOnItsSecondRightTapAndTheNumberCircleStaysUntilTheEnd) {
    SortingScene sc;
    auto* g = sc.game<Factors>();
    ASSERT_TRUE(sc.setUpUntil(
        g, [&] { return g->number == 31; }, 2000));
    // This raw pointer is usable only while quesImage holds the object, so the last check asks
    // quesImage itself.
    GameObject* number = g->quesImage.get();
    ASSERT_TRUE(number);
    EXPECT_EQ(number->parent(), g->groupObject.get());
    EXPECT_EQ(number->worldPosition(), (Vec2{-0.8f, -0.52f}));
    EXPECT_EQ(textOf(g->quesImagetext.get()), "31");
    EXPECT_FALSE(colliderOn(number));

    std::vector<int> right = itemsWhere(*g, true);
    ASSERT_EQ(right.size(), 2u);
    // All the wrong circles are tapped first, which shows that they don't count towards the two
    // right taps needed.
    for (int w : itemsWhere(*g, false)) sc.s.tap(g->btn(w));
    sc.s.tap(g->btn(right[0]));
    EXPECT_FALSE(g->complete());
    sc.s.tap(g->btn(right[1]));
    EXPECT_TRUE(g->complete());
    // 3.9 and then 0.2 more bracket the removal: the circle is still in place at 3.9 and gone by
    // 4.1.
    sc.s.advance(3.9);
    EXPECT_EQ(number->worldPosition(), (Vec2{-0.8f, -0.52f}));
    sc.s.advance(0.2);
    EXPECT_FALSE(g->quesImage);
}
