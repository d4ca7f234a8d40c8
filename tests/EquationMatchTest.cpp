// The equation matching games, both of them: selection, right and wrong pairs, the end of the
// question, the draw, and the tables' arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <stdexcept>

#include "NumberScene.h"
#include "app/Messages.h"
#include "engine/core/Random.h"
#include "games/numbers/AddSubtract.h"
#include "games/numbers/MultiDivision.h"
#include "quiz/QuestionManager.h"
#include "quiz/ScoreManager.h"

namespace {
// Ties the name of a game's component to the level that opens it, so that most tests can run the
// same steps on both games.
struct Game {
    const char* name;
    int level;
};
const Game kGames[] = {{"AddSubtract", 7}, {"MultiDivision", 8}};

// Looks through the components of the GameManager object for one whose type name matches. The
// names are C strings, so strcmp compares their text where == would compare addresses. The answer
// is null if no component fits.
EquationMatchGame* gameOf(NumberScene& s, const char* name) {
    for (auto& c : s.find("GameManager")->components())
        if (std::strcmp(c->typeName(), name) == 0) return dynamic_cast<EquationMatchGame*>(c.get());
    return nullptr;
}

// Numbers joined by + - x, the times, minus and division signs, times and division before plus and minus, each
// left to right; the closing "=" ends the expression.
double evaluate(const std::string& s) {
    // Reading and calculating are separate steps. When the loop ends there is one number more than
    // there are operators, and ops[k] stands between numbers[k] and numbers[k + 1].
    std::vector<double> numbers;
    std::vector<char> ops;  // '+', '-', 'x', '/'
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < s.size() && s[i] == ' ') ++i;
    };
    // Takes a number and then an operator in turn, and leaves only at the closing "=". Each pass
    // starts by demanding a digit, so an empty string, a leading sign or a trailing operator
    // throws.
    for (;;) {
        skipSpaces();
        if (i >= s.size() || s[i] < '0' || s[i] > '9') throw std::runtime_error("number expected in " + s);
        double n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') n = n * 10 + (s[i++] - '0');
        numbers.push_back(n);
        skipSpaces();
        // Compares everything that is left, not one character, so the "=" must be the very last
        // thing: "2 x 3 = 6" does not end here and throws below.
        if (s.compare(i, std::string::npos, "=") == 0) break;
        if (i < s.size() && (s[i] == '+' || s[i] == '-' || s[i] == 'x')) {
            ops.push_back(s[i++]);
        } else if (s.compare(i, 2, "\xC3\xB7") == 0) {
            // The sign takes two bytes in UTF-8 but is stored as one character. A plain slash in
            // the label is not accepted, so "7 / 7 =" throws.
            ops.push_back('/');
            i += 2;
        } else if (s.compare(i, 2, "\xC3\x97") == 0) {  // the times sign
            ops.push_back('x');
            i += 2;
        } else if (s.compare(i, 3, "\xE2\x88\x92") == 0) {  // the minus sign
            ops.push_back('-');
            i += 3;
        } else {
            throw std::runtime_error("operator or a closing '=' expected in " + s);
        }
    }
    // Times and division are worked into the last term at once, while plus and minus open a new
    // one. For "2 + 3 x 4 =" the terms become 2 and then 3, which grows to 12, and the sum is 14.
    std::vector<double> terms{numbers[0]};
    std::vector<char> signs;
    for (size_t k = 0; k < ops.size(); ++k) {
        double n = numbers[k + 1];
        if (ops[k] == 'x') {
            terms.back() *= n;
        } else if (ops[k] == '/') {
            // Only divisions without a remainder pass: 60 by 2 leaves 0, but 7 by 2 leaves 1 and
            // throws. Zero is caught before the remainder is taken.
            if (n == 0 || std::fmod(terms.back(), n) != 0) throw std::runtime_error("inexact division in " + s);
            terms.back() /= n;
        } else {
            signs.push_back(ops[k]);
            terms.push_back(n);
        }
    }
    double sum = terms[0];
    // signs[k] belongs to terms[k + 1], and adding from the left gives 10 - 2 - 3 = 5 and not 10 -
    // (2 - 3) = 11.
    for (size_t k = 0; k < signs.size(); ++k) sum += signs[k] == '+' ? terms[k + 1] : -terms[k + 1];
    return sum;
}

float y(GameObject* o) { return o->worldPosition().y; }
}  // namespace

// Checks the helper on sums with known results first, because the table test below relies on it to
// judge the games' own arithmetic.
TEST(EquationTables, TheEvaluatorReadsTheLabelsTheWayAChildDoes) {
    EXPECT_EQ(evaluate("4 - 0 ="), 4);
    EXPECT_EQ(evaluate("21 - 10 ="), 11);
    EXPECT_EQ(evaluate("5 + 23 ="), 28);
    EXPECT_EQ(evaluate("6 x 5 ="), 30);
    EXPECT_EQ(evaluate("6 \xC3\x97 5 ="), 30);
    EXPECT_EQ(evaluate("21 \xE2\x88\x92 10 ="), 11);
    EXPECT_EQ(evaluate("60 \xC3\xB7 2 ="), 30);
    EXPECT_EQ(evaluate("2 + 3 x 4 ="), 14);
    EXPECT_EQ(evaluate("10 - 2 - 3 ="), 5);
    // Times and division have equal rank and go from the left: 20 by 2 is 10, times 3 is 30, less
    // 1 is 29.
    EXPECT_EQ(evaluate("20 \xC3\xB7 2 x 3 - 1 ="), 29);
    // These lack the closing "=", lack a number, use the plain slash or carry on after the "=".
    for (const char* bad : {"4 - 0", "4 -", "= 4", "7 / 7 =", "2 x 3 = 6", ""}) EXPECT_ANY_THROW(evaluate(bad)) << bad;
    EXPECT_ANY_THROW(evaluate("7 \xC3\xB7 2 ="));  // a child's division comes out whole
    for (const char* bad : {"4 - 0", "= 4", "7 / 7 =", "2 x 3 = 6", "", "7 \xC3\xB7 2 =", "1 \xC3\xB7 0 ="})
        EXPECT_FALSE(EquationMatchGame::valueOf(bad)) << bad;
}

TEST(EquationTables, BothSidesOfEveryPairHaveTheSameValue) {
    // The tables are visited through pointers, so both games' data pass the same checks without
    // being copied.
    for (const EquationTable* table : {&AddSubtract::table(), &MultiDivision::table()}) {
        // A question shows four different rows, so a shorter table could not fill one.
        ASSERT_GE(table->size(), 4u);
        std::set<std::string> labels;
        for (auto& row : *table) {
            EXPECT_EQ(evaluate(row[0]), evaluate(row[1])) << row[0] << " / " << row[1];
            // The game judges a pair by the same values.
            for (const std::string& label : row) EXPECT_EQ(EquationMatchGame::valueOf(label), int(evaluate(label))) << label;
            labels.insert(row[0]);
            labels.insert(row[1]);
        }
        // The set drops repeats, so it reaches two labels per row only if no label occurs twice,
        // in either column. A table of 4 rows must give 8.
        EXPECT_EQ(labels.size(), 2 * table->size()) << "a label is used twice";
    }
}

// Checks a fresh question slot by slot: the row behind the slot, the place of both buttons, their
// labels, colour and parents.
TEST(EquationMatch, QuestionShowsFourRowsInTwoShuffledColumns) {
    for (const Game& c : kGames) {
        NumberScene s(c.level);
        EquationMatchGame* g = gameOf(s, c.name);
        ASSERT_TRUE(g && s.find("groupObject")) << c.name;
        EXPECT_EQ(QuestionManager::instructionLine(s.world())->text, "Match the equations that have the same answer.");
        EXPECT_FALSE(s.panelShown());
        // The layout is used as an index into kLayouts just below, so a value outside 0 to 5 has
        // to stop the test first.
        ASSERT_GE(g->layout, 0);
        ASSERT_LE(g->layout, 5);
        for (int slot = 0; slot < 4; ++slot) {
            // One slot number means one table row in both columns, so leftBtns[n] and rightBtns[n]
            // are a right pair. What looks shuffled is their heights, which the layout sets
            // separately for each column.
            const auto& row = g->Equation[size_t(g->selectEquation[size_t(slot)])];
            GameObject* left = g->leftBtns[size_t(slot)].get();
            GameObject* right = g->rightBtns[size_t(slot)].get();
            ASSERT_TRUE(left && right);
            EXPECT_EQ(left->worldPosition().x, EquationMatchGame::kLeftX);
            EXPECT_EQ(right->worldPosition().x, EquationMatchGame::kRightX);
            EXPECT_EQ(y(left), EquationMatchGame::kLayouts[g->layout][0][slot]);
            EXPECT_EQ(y(right), EquationMatchGame::kLayouts[g->layout][1][slot]);
            // The columns swap the order of the row: the left button shows the second label and
            // the right button the first.
            EXPECT_EQ(s.label(g->leftBtnstext[size_t(slot)]), row[1]);
            EXPECT_EQ(s.label(g->rightBtnstext[size_t(slot)]), row[0]);
            EXPECT_EQ(s.text(g->leftBtnstext[size_t(slot)])->color, g->textcolor);
            EXPECT_EQ(g->leftBtnstext[size_t(slot)]->parent(), left);
            EXPECT_EQ(left->parent(), s.find("groupObject"));
        }
    }
}

// A finger that lands on a sum, or off its edge into the gap towards the next one, presses that
// sum and no other: the touch areas are a finger high and the slots far enough apart for them.
TEST(EquationMatch, EachSumTakesThePressesInItsOwnBandOnly) {
    for (const Game& c : kGames) {
        NumberScene s(c.level);
        EquationMatchGame* g = gameOf(s, c.name);
        ASSERT_TRUE(g) << c.name;
        // The buttons slide in at the start, so their positions are read for the presses only
        // after they have come to rest.
        s.advance(1.5);  // slid in
        for (const auto* column : {&g->leftBtns, &g->rightBtns})
            for (const Ref<GameObject>& button : *column) {
                ASSERT_TRUE(button.get());
                const Vec2 at = button->worldPosition();
                // Together with the check below this places the edge of the touch band between
                // 0.61 and 0.64 from the button's centre, above and below alike.
                for (float dy : {0.0f, 0.61f, -0.61f})
                    EXPECT_EQ(s.world().hitTest({at.x, at.y + dy}), button.get()) << c.name << " at " << at.y + dy;
                for (float dy : {0.64f, -0.64f})  // past the middle of the gap: the next slot's, or nothing
                    EXPECT_NE(s.world().hitTest({at.x, at.y + dy}), button.get()) << c.name << " at " << at.y + dy;
            }
    }
}

TEST(EquationMatch, ASecondPressInTheSameColumnIsIgnored) {
    // Runs the same steps with the columns exchanged. The references below pick the pressed column
    // and the opposite one, so the checks are written once.
    for (bool leftColumn : {true, false}) {
        NumberScene s(7);
        auto* g = gameOf(s, "AddSubtract");
        auto& column = leftColumn ? g->leftBtns : g->rightBtns;
        auto& other = leftColumn ? g->rightBtns : g->leftBtns;
        auto& labels = leftColumn ? g->leftBtnstext : g->rightBtnstext;
        s.tap(column[1].get());
        EXPECT_EQ(s.text(labels[1])->color, g->answerColor);
        EXPECT_EQ(column[1]->scale, (Vec2{1.2f, 1.2f}));
        // The colour and size change at once, but the flight takes 1.5 s, so the test looks at the
        // running tween instead of waiting for the button to arrive. Only the height is animated.
        auto tweens = s.world().tweens().runningOn(column[1].get());
        ASSERT_EQ(tweens.size(), 1u);
        EXPECT_EQ(tweens[0].kind, Tweens::Kind::MoveY);
        EXPECT_FLOAT_EQ(tweens[0].to.y, EquationMatchGame::kMeetY);
        EXPECT_FLOAT_EQ(tweens[0].seconds, 1.5f);
        // The first press hides the rest of its own column and leaves the other column complete,
        // so the only choice left is the partner.
        for (int slot : {0, 2, 3}) EXPECT_FALSE(column[size_t(slot)]->activeSelf()) << slot;
        for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(other[size_t(slot)]->activeSelf()) << slot;

        // Hidden buttons take no taps; a call that reaches the game anyway changes nothing.
        EXPECT_EQ(s.tapAt({leftColumn ? EquationMatchGame::kLeftX : EquationMatchGame::kRightX,
                           EquationMatchGame::kLayouts[g->layout][leftColumn ? 0 : 1][2]}),
                  nullptr);
        leftColumn ? g->leftSide(2) : g->rightSide(2);
        // The choice is still slot 1, so the direct call for slot 2 did not replace it.
        EXPECT_EQ(leftColumn ? g->answerLeft : g->answerRight, 1);
        EXPECT_FALSE(column[2]->activeSelf());
        EXPECT_EQ(s.text(labels[2])->color, g->textcolor);
        // One press alone is not judged; the owl reacts only when both sides have been chosen.
        EXPECT_EQ(s.owl(), "Idle");
        EXPECT_TRUE(s.sounds().empty()) << "an equation button makes no sound of its own";
    }
}

// Follows one right pair along its whole timeline, for both games and both orders of pressing: the
// meeting, the burst, the removal, and the return of the other buttons.
TEST(EquationMatch, ARightPairFliesTogetherBurstsAndGoesWhicheverColumnComesFirst) {
    for (const Game& c : kGames) {
        for (bool leftFirst : {true, false}) {
            NumberScene s(c.level);
            auto* g = gameOf(s, c.name);
            // Using the same slot on both sides always makes a right pair, because both buttons
            // come from the same row.
            const int k = 2;
            GameObject* left = g->leftBtns[k].get();
            GameObject* right = g->rightBtns[k].get();
            s.tap(leftFirst ? left : right);
            s.tap(leftFirst ? right : left);
            EXPECT_EQ(s.owl(), "Yes");
            EXPECT_TRUE(s.heard({kPraise, kCorrect}));
            EXPECT_EQ(g->currentCorrect, 1);
            for (int slot = 0; slot < 4; ++slot) {
                if (slot == k) continue;
                EXPECT_FALSE(g->leftBtns[size_t(slot)]->activeSelf() || g->rightBtns[size_t(slot)]->activeSelf());
            }

            // Just past the 1.5 s flight, so both buttons have reached the meeting height. They
            // move only up or down, and x stays as it was.
            s.advance(1.6);
            EXPECT_NEAR(y(left), -0.31f, 1e-4);
            EXPECT_NEAR(y(right), -0.31f, 1e-4);
            EXPECT_EQ(left->worldPosition().x, EquationMatchGame::kLeftX);
            // Locked while the pair goes: a press reaches the game and is ignored.
            g->leftSide(0);
            g->rightSide(1);
            EXPECT_FALSE(g->leftBtns[0]->activeSelf());
            // The stored choice is still the matched slot, so the presses during the lock changed
            // nothing.
            EXPECT_EQ(g->answerLeft, k);

            int bursts = 0;
            // Counts again from zero on every call, so it gives the bursts present now and not a
            // running total.
            auto countBursts = [&] {
                bursts = 0;
                s.world().forEachObject([&](GameObject& o) { bursts += o.name == "blast"; });
            };
            // The bursts are pinned between two moments: none at 1.6 + 0.3 = 1.9 s after the pair,
            // two at 2.05 s.
            s.advance(0.3);
            countBursts();
            EXPECT_EQ(bursts, 0);
            s.advance(0.15);  // 2 s after the pair
            countBursts();
            EXPECT_EQ(bursts, 2);

            s.advance(1.4);
            EXPECT_TRUE(g->leftBtns[k]) << "still there 3.4 s after the pair";
            // This brings the time to 3.55 s. The pair was still there at 3.45 s, so it is removed
            // in between.
            s.advance(0.1);
            // A Ref to a destroyed object tests as false, so the slots can be checked without
            // touching the removed buttons.
            EXPECT_FALSE(g->leftBtns[k] || g->rightBtns[k]);
            // Eight buttons less the matched pair. The other three rows stay in the group and come
            // back at their old heights.
            EXPECT_EQ(s.find("groupObject")->children().size(), 6u);
            EXPECT_FALSE(g->selectLeft || g->SelectRight);
            for (int slot = 0; slot < 4; ++slot) {
                if (slot == k) continue;
                EXPECT_TRUE(g->leftBtns[size_t(slot)]->activeSelf());
                EXPECT_EQ(y(g->leftBtns[size_t(slot)].get()), EquationMatchGame::kLayouts[g->layout][0][slot]);
                EXPECT_EQ(y(g->rightBtns[size_t(slot)].get()), EquationMatchGame::kLayouts[g->layout][1][slot]);
            }
            // The question ends only after all four pairs, so one pair must not announce it.
            EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
        }
    }
}

TEST(EquationMatch, AWrongPairPutsEveryRemainingButtonBack) {
    for (const Game& c : kGames) {
        NumberScene s(c.level);
        auto* g = gameOf(s, c.name);
        // One pair gone first, so "remaining" means something.
        s.tap(g->leftBtns[3].get());
        s.tap(g->rightBtns[3].get());
        // Longer than the roughly 3.5 s a matched pair takes to go, so the lock has ended and the
        // next presses count.
        s.advance(3.6);
        s.settle();

        s.tap(g->rightBtns[0].get());
        // The first button is caught less than halfway through its 1.5 s flight, so the wrong
        // answer has to stop a running tween as well as reset the position.
        s.advance(0.7);  // mid-flight
        s.tap(g->leftBtns[1].get());
        EXPECT_EQ(s.owl(), "No");
        EXPECT_TRUE(s.heard({kEncourage, kWrong}));
        // Still the one pair from before: a wrong pair neither adds to the count nor takes from
        // it.
        EXPECT_EQ(g->currentCorrect, 1);
        EXPECT_FALSE(g->selectLeft || g->SelectRight);
        // Run once straight after the wrong pair and again 2 s later. A flight left running would
        // pass the first look at the position but would have moved the button by the second.
        auto check = [&](const char* when) {
            // Slot 3 was matched earlier and its buttons are gone, so only slots 0 to 2 are
            // visited.
            for (int slot = 0; slot < 3; ++slot) {
                for (bool leftSide : {true, false}) {
                    GameObject* b = (leftSide ? g->leftBtns : g->rightBtns)[size_t(slot)].get();
                    ASSERT_TRUE(b);
                    EXPECT_TRUE(b->activeSelf()) << when << slot;
                    EXPECT_EQ(b->worldPosition(), (Vec2{leftSide ? EquationMatchGame::kLeftX : EquationMatchGame::kRightX,
                                                        EquationMatchGame::kLayouts[g->layout][leftSide ? 0 : 1][slot]}))
                        << when << slot;
                    EXPECT_EQ(b->scale, (Vec2{1, 1})) << when << slot;
                    EXPECT_EQ(s.text((leftSide ? g->leftBtnstext : g->rightBtnstext)[size_t(slot)])->color, g->textcolor);
                    EXPECT_TRUE(s.world().tweens().runningOn(b).empty()) << when << slot;
                }
            }
        };
        check("at once, slot ");
        s.advance(2.0);
        check("later, slot ");
        EXPECT_FALSE(g->leftBtns[3]) << "the matched pair stays gone";

        // The layout is playable again.
        s.tap(g->leftBtns[1].get());
        s.tap(g->rightBtns[1].get());
        EXPECT_EQ(g->currentCorrect, 2);
    }
}

TEST(EquationMatch, TheNextQuestionStartsFiveAndAHalfSecondsAfterTheFourthPair) {
    for (const Game& c : kGames) {
        NumberScene s(c.level);
        auto* g = gameOf(s, c.name);
        const int solvedBefore = ScoreManager::Instance(s.world())->questionNumber;
        // Held as a Ref so that the test can see when this group is destroyed, even after a new
        // one with the same name exists.
        Ref<GameObject> firstQuestion = s.find("groupObject");
        for (int k = 0; k < 4; ++k) {
            s.tap(g->leftBtns[size_t(k)].get());
            s.tap(g->rightBtns[size_t(k)].get());
            // The wait is left out after the fourth pair, so all the times below count from that
            // pair.
            if (k < 3) s.advance(3.6);
        }
        EXPECT_EQ(g->currentCorrect, 4);
        s.advance(3.45);
        EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, solvedBefore);
        // The question is counted as solved between 3.45 s and 3.55 s, at about the time the last
        // pair disappears.
        s.advance(0.1);
        EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, solvedBefore + 1);
        s.advance(1.85);
        EXPECT_EQ(s.sent(Msg::QuestionOver), 0);
        EXPECT_TRUE(firstQuestion);
        // The total goes from 5.4 s, with no message yet, to 5.5 s, where exactly one has been
        // sent.
        s.advance(0.1);
        ASSERT_EQ(s.sent(Msg::QuestionOver), 1);
        // The message carries the game's adsPoint as a float; reading any other type from the
        // variant would throw.
        EXPECT_EQ(std::get<float>(s.world().bus().sentSoFar().back().data), g->adsPoint);
        s.advance(0.05);
        EXPECT_FALSE(firstQuestion);
        ASSERT_TRUE(s.find("groupObject"));
        EXPECT_EQ(s.find("groupObject")->children().size(), 8u);
        EXPECT_EQ(g->currentCorrect, 0);
        EXPECT_FALSE(s.panelShown()) << "the next equation question hides the panel again";
    }
}

// Sets up 300 questions for each game and collects which rows and layouts appear, so a draw that
// never reaches the first or last row is noticed.
TEST(EquationMatch, EveryQuestionShowsFourDifferentRowsFromTheWholeTable) {
    for (const Game& c : kGames) {
        NumberScene s;
        EquationMatchGame* g = gameOf(s, c.name);
        std::set<int> seen, layouts;
        for (int q = 0; q < 300; ++q) {
            // The clock is set to a different fixed value before each question, so the questions
            // do not depend on the time of day. The LL keeps the multiplication in 64 bits.
            s.world().clock().fix(GameScene::kSomeTicks + q * 7919LL);
            g->SetupQuestion();
            std::set<int> rows(g->selectEquation.begin(), g->selectEquation.end());
            // A set drops repeats, so fewer than four entries would mean that one row was shown
            // twice in a question.
            ASSERT_EQ(rows.size(), 4u) << c.name << " question " << q;
            for (int r : rows) {
                ASSERT_GE(r, 0);
                ASSERT_LT(r, int(g->Equation.size()));
                seen.insert(r);
            }
            layouts.insert(g->layout);
            s.advance(1.0 / 60);
        }
        EXPECT_EQ(seen.size(), g->Equation.size()) << c.name << ": first and last rows included";
        EXPECT_EQ(layouts.size(), 6u);
        // After 300 set-ups the group holds the 8 buttons of one question, so earlier questions
        // were cleared away and did not pile up.
        EXPECT_EQ(s.find("groupObject")->children().size(), 8u) << "one question at a time";
    }
}

// Both ends of the range belong to it. Five values from 3 to 7 leave no choice but all five,
// whatever the seed, so a draw that skipped an end or repeated a value would fail.
TEST(EquationMatch, DrawingDifferentValuesCoversExactFitsAndRefusesTooSmallRanges) {
    int out[5] = {};
    Clock clock;
    Random random(clock);
    for (int seed = 0; seed < 200; ++seed) {
        random.seed(uint32_t(seed));
        ASSERT_TRUE(NumberGame::drawDifferent(random, out, 5, 3, 7));
        std::set<int> values(out, out + 5);
        EXPECT_EQ(values, (std::set<int>{3, 4, 5, 6, 7}));
    }
    // Five different values cannot come from the four in 1 to 4, so the draw must answer false.
    // Drawing none succeeds even from an empty range such as 1 to 0.
    EXPECT_FALSE(NumberGame::drawDifferent(random, out, 5, 1, 4));
    EXPECT_TRUE(NumberGame::drawDifferent(random, out, 0, 1, 0));
}
