// The two percentage games: their number tables, the sums they ask, how the answers are written,
// and where the right answer lands.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>

#include "ScienceMathChoiceScene.h"
#include "games/choice/Percentage1.h"
#include "games/choice/Percentage2.h"
#include "games/choice/PercentageContent.h"
#include "quiz/QuestionManager.h"

using namespace PercentageContent;

namespace {
std::string question(World& world) { return QuestionManager::questionLine(world)->text; }

// What a right answer must read, worked out in whole numbers.
std::string percentLabel(long part, long whole) {
    // Scales the part to tenths of a percent and rounds to the nearest one: 16 of 800 gives 16000
    // / 800 = 20 tenths, printed as 2%, while 1 of 8 would give 125 tenths, printed as 12.5%.
    long tenths = std::lround(double(part) * 1000.0 / double(whole));
    std::string text = std::to_string(tenths / 10);
    // The decimal is left off when it is zero. The tests compare labels as text, so "2.0%" would
    // not match a button reading "2%".
    if (tenths % 10) text += "." + std::to_string(tenths % 10);
    return text + "%";
}
}  // namespace

TEST(PercentageContent, EveryProductOfTheGridIsAWholeHundredShownWithoutDecimals) {
    std::set<long> products;
    for (size_t a = 0; a < 9; ++a) {
        EXPECT_FLOAT_EQ(kSmallNum[a], 10.0f * float(a + 1));
        EXPECT_FLOAT_EQ(kPercent[a] * 100.0f, kSmallNum[a]);
        EXPECT_FLOAT_EQ(kBigNum[a], 1000.0f * float(a + 1));
        for (size_t b = 0; b < 9; ++b) {
            // For a = 2 and b = 3 this is 3 * 4 * 100 = 1200, which is 30% of 4000. It is worked
            // out in integers, so the float tables are checked against something that cannot
            // round.
            const long whole = long(a + 1) * long(b + 1) * 100;  // (a+1) tenths of (b+1) thousand
            products.insert(whole);
            // Single precision lands within a rounding of the whole number the button shows.
            EXPECT_EQ(std::lround(kPercent[a] * kBigNum[b]), whole);
            EXPECT_LT(std::abs(kPercent[a] * kBigNum[b] - float(whole)), 0.01f);
        }
    }
    // The set is sorted, so its ends are the smallest and largest products: 1 * 1 * 100 and 9 * 9
    // * 100. The 81 pairs give 36 different values, because pairs such as 2 * 6 and 3 * 4 meet.
    EXPECT_EQ(*products.begin(), 100);
    EXPECT_EQ(*products.rbegin(), 8100);
    EXPECT_EQ(products.size(), 36u) << "far more than the five different answers a question needs";
}

TEST(PercentageContent, PercentageRowsGiveTheirAnswers) {
    // Expected percentages by row number. The position in this list is the row, so a row added to
    // the tables or moved within them needs the same change here.
    const float answers[18] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 20, 40, 25, 50, 25, 14, 4, 2};
    ChoiceScene scene;
    auto* game = scene.game<Percentage2>();
    for (int r = 0; r < 18; ++r) {
        EXPECT_NEAR(game->answerOf(r), answers[r], 1e-4) << r;
        EXPECT_EQ(game->smallNumArray[size_t(r)], kSmallNumArray[size_t(r)]);
        EXPECT_EQ(game->largeNumArray[size_t(r)], kLargeNumArray[size_t(r)]);
    }
    // Row numbers just outside 0 to 17 must give zero instead of an index past the tables.
    EXPECT_EQ(game->answerOf(-1), 0.0f);
    EXPECT_EQ(game->answerOf(18), 0.0f);
    // Both ends of the range count. Five values still leave four wrong ones when the right answer
    // happens to be one of them.
    EXPECT_GE(kWrongMax - kWrongMin + 1, 5) << "enough wrong answers to draw four different ones";
}

TEST(Percentage1, AsksAPercentOfANumberAndShowsFourDifferentWholeNumbers) {
    ChoiceScene scene;
    auto* game = scene.game<Percentage1>();
    const std::regex asked(R"(What is (\d+)% of (\d+)\?)");
    const std::regex whole(R"(\d+)");
    std::set<long> percents, bases;
    std::set<int> slots;
    std::set<float> positions;
    for (int i = 0; i < 3000; ++i) {
        // Each pass hands over a different tick count that depends on i and not on the real time.
        // The sets checked after the loop show whether the passes reached the whole table.
        scene.askOnly(game, GameScene::kSomeTicks + i * 9973);
        std::smatch m;
        const std::string q = question(scene.s.world());
        ASSERT_TRUE(std::regex_match(q, m, asked)) << q;
        const long percent = std::stol(m[1]), base = std::stol(m[2]);
        percents.insert(percent);
        bases.insert(base);
        // The integer division loses nothing, as the percent is a multiple of 10 and the base a
        // multiple of 1000: 30 * 4000 / 100 = 1200.
        const std::string right = std::to_string(percent * base / 100);

        std::set<std::string> labels;
        for (GameObject* b : scene.buttons(game)) {
            const std::string label = ChoiceScene::label(b);
            ASSERT_TRUE(std::regex_match(label, whole)) << label;
            labels.insert(label);
            // Comparing the two truths checks both directions at once: the button with the right
            // text must carry the right answer number, and a button with another text must not.
            EXPECT_EQ(label == right, ChoiceScene::touch(b)->answerNumber == scene.correctAnswer()) << q << ": " << label;
            EXPECT_FLOAT_EQ(b->worldPosition().y, kRowY);
            if (label == right) positions.insert(b->worldPosition().x);
        }
        // Equal labels collapse in the set, so four entries mean that no two buttons read the
        // same.
        ASSERT_EQ(labels.size(), 4u) << q;
        slots.insert(scene.correctAnswer());
    }
    // Equality with the full set catches both a value outside the table and a value that 3000
    // questions did not reach.
    EXPECT_EQ(percents, (std::set<long>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(bases, (std::set<long>{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}));
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
    // Positions are compared as exact floats, so a button has to stand at the table's x itself and
    // not merely near it.
    EXPECT_EQ(positions, (std::set<float>(kXPos1.begin(), kXPos1.end()))) << "the right answer reaches every position";
}

TEST(Percentage2, AsksWhatPercentOneNumberIsOfAnotherAndShowsFourPercentages) {
    ChoiceScene scene;
    auto* game = scene.game<Percentage2>();
    const std::regex asked(R"(What percent of (\d+) is (\d+)\?)");
    const std::regex percentage(R"(\d+(\.\d)?%)");
    std::set<int> rows, slots;
    std::set<float> positions;
    for (int i = 0; i < 3000; ++i) {
        scene.askOnly(game, GameScene::kSomeTicks + i * 9973);
        std::smatch m;
        const std::string q = question(scene.s.world());
        ASSERT_TRUE(std::regex_match(q, m, asked)) << q;
        // The sentence names the whole first and the part second, so the captures go in swapped:
        // "What percent of 800 is 16?" calls percentLabel(16, 800).
        const std::string right = percentLabel(std::stol(m[2]), std::stol(m[1]));
        // The row is read from the game because the sentence holds only the two numbers, and the
        // check after the loop counts rows.
        rows.insert(game->askedRow);

        std::set<std::string> labels;
        for (GameObject* b : scene.buttons(game)) {
            const std::string label = ChoiceScene::label(b);
            ASSERT_TRUE(std::regex_match(label, percentage)) << label;
            labels.insert(label);
            EXPECT_EQ(label == right, ChoiceScene::touch(b)->answerNumber == scene.correctAnswer()) << q << ": " << label;
            EXPECT_FLOAT_EQ(b->worldPosition().y, kRowY);
            if (label == right) positions.insert(b->worldPosition().x);
        }
        // Also where a wrong draw of 20 meets the row whose answer is 20.
        ASSERT_EQ(labels.size(), 4u) << q;
        slots.insert(scene.correctAnswer());
    }
    EXPECT_EQ(rows.size(), 18u) << "row 17, 16 of 800, too";
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(positions, (std::set<float>(kXPos2.begin(), kXPos2.end())));
}

TEST(Percentage2, TheLastRowAsksSixteenOfEightHundred) {
    ChoiceScene scene;
    auto* game = scene.game<Percentage2>();
    // Asking stops as soon as row 17 is up, which leaves that question on the scene for the checks
    // below. The assertion after it covers the case where 400 tries did not reach the row.
    for (int i = 0; i < 400 && game->askedRow != 17; ++i) scene.askOnly(game, GameScene::kSomeTicks + i * 131);
    ASSERT_EQ(game->askedRow, 17);
    EXPECT_EQ(question(scene.s.world()), "What percent of 800 is 16?");
    int shown = 0;
    for (GameObject* b : scene.buttons(game))
        if (ChoiceScene::label(b) == "2%") {
            ++shown;
            EXPECT_EQ(ChoiceScene::touch(b)->answerNumber, scene.correctAnswer());
        }
    // Exactly one button may read 2%: none would leave the question without an answer, and two
    // would make one of them a right text that counts as wrong.
    EXPECT_EQ(shown, 1);
}

// Slot i stands at position order[i]: slot 1 always at the far left.
TEST(PercentageGames, ButtonsStandInOneRowInOneOfThreeOrders) {
    ChoiceScene scene;
    // The list holds base class pointers, so both games run through the same checks although their
    // types differ.
    for (PercentageGame* game : std::initializer_list<PercentageGame*>{scene.game<Percentage1>(), scene.game<Percentage2>()}) {
        SCOPED_TRACE(game->typeName());
        std::set<int> orders;
        for (int i = 0; i < 300; ++i) {
            scene.askOnly(game, GameScene::kSomeTicks + i * 9973);
            orders.insert(game->placeOrder);
            auto buttons = scene.buttons(game);
            ASSERT_EQ(buttons.size(), 4u);
            for (size_t slot = 0; slot < 4; ++slot) {
                // Two lookups lead from slot to x: the drawn order gives the place for the slot,
                // and the game's own xPos gives the coordinate of that place. This relies on
                // buttons() returning the buttons in slot order.
                const int place = kOrders[size_t(game->placeOrder)][slot];
                EXPECT_FLOAT_EQ(buttons[slot]->worldPosition().x, game->xPos[size_t(place)]);
                EXPECT_EQ(buttons[slot]->get<Collider>()->shape, Collider::Shape::Circle);
            }
            EXPECT_FLOAT_EQ(buttons[1]->worldPosition().x, game->xPos[0]);
        }
        // All three orders have to turn up within 300 questions, and no other index may appear.
        EXPECT_EQ(orders, (std::set<int>{0, 1, 2}));
    }
}
