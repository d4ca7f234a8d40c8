// Every family's answers reach the learning record, keyed by what was asked, and each child's
// answers stay their own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "games/choice/ChoiceGame.h"
#include "games/numbers/EquationMatchGame.h"
#include "games/numbers/Multiplication.h"
#include "games/numbers/NextNumberGame.h"
#include "games/sorting/InDecrease.h"
#include "games/sorting/SortingGame.h"
#include "learning/Learning.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuestionAnswerAudio.h"
#include "GameScene.h"

namespace {
// One expected row of the learning record. Rows are listed in the order the answers are given,
// because the first test compares them with the stored rows index by index.
struct Given {
    std::string item;  // empty: any key, the same for the wrong and the right answer
    std::string answer;
    bool right;
};

// A missing object or one without a Text gives an empty string, so an absent label shows up as a
// failed comparison instead of a crash.
std::string textOf(GameObject* o) {
    Text* t = o ? o->get<Text>() : nullptr;
    return t ? t->text : "";
}

// The manager can carry several QuizGame components, so the running one is recognised by its group
// object, which must exist and not be destroyed. The result is null when no question is up.
QuizGame* gameUp(GameScene& s) {
    GameObject* manager = s.find("GameManager");
    if (!manager) return nullptr;
    for (auto& c : manager->components())
        if (auto* g = dynamic_cast<QuizGame*>(c.get()); g && g->groupObject && !g->groupObject->destroyed()) return g;
    return nullptr;
}

// Clears what is left of an earlier entry, then taps the digits from the left: 42 becomes tap 4,
// tap 2, then the check. The number must not be negative, as a minus sign is no digit.
void type(KeypadGame& g, int number) {
    g.clearNumber();
    for (char d : std::to_string(number)) g.addTapNum(d - '0');
    g.checkNumber();
}

// One wrong answer, then the right one, through the entry points the game's answer objects call.
std::vector<Given> answerWrongThenRight(QuizGame* game) {
    // The casts are tried in turn and the first that fits decides how to answer. A null game fits
    // none of them and ends at the failure at the bottom.
    if (auto* g = dynamic_cast<ChoiceGame*>(game)) {
        // The slot after the right one, wrapping round: with 3 buttons and the answer in slot 2,
        // (2 + 1) % 3 gives slot 0. It needs at least two buttons to be a wrong one.
        const int wrong = (g->answerSlot + 1) % g->settings().buttonCount();
        // Not every choice game has its question in a content table. Without a valid row the item
        // stays empty, and the test then checks only that the key is present and the same for both
        // answers.
        const bool table = g->questionRow >= 0 && size_t(g->questionRow) < g->content().size();
        const std::string item = table ? g->content()[size_t(g->questionRow)][0] : "";
        // The labels are copied before either pick, so nothing the picks do to the buttons can
        // change what is expected.
        std::vector<Given> given = {{item, textOf(g->btnText(wrong)), false}, {item, textOf(g->btnText(g->answerSlot)), true}};
        g->wrongPick(wrong);
        g->correctPick(g->answerSlot);
        return given;
    }
    if (auto* g = dynamic_cast<InDecrease*>(game)) {
        if (!g->btn(0)) return {};
        // The button is moved straight onto a target and the distance check is called, as a drop
        // would do. Target 1 is wrong for button 0 and target 0 is right; the recorded places
        // count from one, hence "place 2" and then "place 1".
        g->btn(0)->setWorldPosition(InDecrease::targetPosition(1));
        g->checkDistanceBtn(0);
        g->btn(0)->setWorldPosition(InDecrease::targetPosition(0));
        g->checkDistanceBtn(0);
        return {{"", "place 2", false}, {"", "place 1", true}};
    }
    if (auto* g = dynamic_cast<SortingGame*>(game)) {
        const auto& q = g->question();
        int wrong = -1, right = -1;
        // Keeps the last wrong and the last right index. An index stays -1 when the question has
        // no item of that kind.
        for (int i = 0; i < q.itemCount; ++i) (q.answer[size_t(i)] ? right : wrong) = i;
        std::vector<Given> given;
        if (wrong >= 0) {  // a question may have only right items (a number with many factors)
            given.push_back({"", q.label[size_t(wrong)], false});
            g->wrongPick(wrong);
        }
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // noted here and the next line leaves by hand.
        EXPECT_GE(right, 0);
        if (right < 0) return given;
        given.push_back({"", q.label[size_t(right)], true});
        g->correctPick(right);
        return given;
    }
    if (auto* g = dynamic_cast<EquationMatchGame*>(game)) {
        const std::string left = textOf(g->leftBtnstext[0].get());
        int match = -1, other = -1;
        // Tiles are paired by value and not by text, since the two sides of a match may be written
        // differently.
        for (int j = 0; j < EquationMatchGame::kSlots; ++j) {
            const std::string right = textOf(g->rightBtnstext[size_t(j)].get());
            (EquationMatchGame::valueOf(right) == EquationMatchGame::valueOf(left) ? match : other) = j;
        }
        std::vector<Given> given;
        // When every right tile equals the left one there is no wrong pair to make, and only the
        // right answer is given and expected.
        if (other >= 0) {
            given.push_back({left, textOf(g->rightBtnstext[size_t(other)].get()), false});
            g->leftSide(0);
            g->rightSide(other);
        }
        given.push_back({left, textOf(g->rightBtnstext[size_t(match)].get()), true});
        // The left tile is chosen again, because each attempt is a full pair: left first, then
        // right.
        g->leftSide(0);
        g->rightSide(match);
        return given;
    }
    if (auto* g = dynamic_cast<NextNumberGame*>(game)) {
        const auto& n = g->numList;
        // Three numbers are shown and the fourth is asked for. With 2, 4, 6, 8 the key is "2, 4,
        // 6, ?", the wrong answer 9 and the right one 8.
        const std::string item = std::to_string(n[0]) + ", " + std::to_string(n[1]) + ", " + std::to_string(n[2]) + ", ?";
        type(*g, n[3] + 1);
        type(*g, n[3]);
        return {{item, std::to_string(n[3] + 1), false}, {item, std::to_string(n[3]), true}};
    }
    if (auto* g = dynamic_cast<Multiplication*>(game)) {
        // The box is a flat index, row by row: the quotient by the column count picks the side
        // number and the remainder the top one. With 3 columns, box 5 would be row 1, column 2.
        // Box, product and key are all taken before typing, so a right answer may move the
        // selection on.
        const int box = g->selectBoxAnswer;
        const int product = g->answerNum[size_t(box)];
        const std::string item = std::to_string(g->botNum[size_t(box / Multiplication::kColumns)]) + " x " +
                                 std::to_string(g->topNum[size_t(box % Multiplication::kColumns)]);
        type(*g, product + 1);
        type(*g, product);
        return {{item, std::to_string(product + 1), false}, {item, std::to_string(product), true}};
    }
    ADD_FAILURE() << "no way to answer " << (game ? game->typeName() : "no game");
    return {};
}
}  // namespace

TEST(LearningPlay, EveryFamilysAnswersAreRecordedAsGiven) {
    for (int level = 1; level <= GameRegistry::familyCount(); ++level) {
        // Names the level in every failure below, since all families share the same checks.
        SCOPED_TRACE("level " + std::to_string(level));
        GameScene s;
        s.startLevel(level);
        QuizGame* game = gameUp(s);
        ASSERT_NE(game, nullptr);
        const std::string gameName = game->typeName();
        s.advance(1.5);  // the child thinks for a while
        const std::vector<Given> given = answerWrongThenRight(game);
        Learning& learning = Learning::of(s.world());
        const auto stored = learning.record().answers(learning.child().id);
        // Fatal, because the loop below indexes both lists together.
        ASSERT_EQ(stored.size(), given.size()) << gameName;
        for (size_t i = 0; i < given.size(); ++i) {
            EXPECT_EQ(stored[i].game, gameName);
            EXPECT_EQ(stored[i].family, GameRegistry::family(level)->name);
            if (!given[i].item.empty()) {
                EXPECT_EQ(stored[i].item, given[i].item) << gameName;
            }
            EXPECT_FALSE(stored[i].item.empty()) << gameName;
            EXPECT_EQ(stored[i].item, stored[0].item) << gameName;
            EXPECT_EQ(stored[i].answer, given[i].answer) << gameName;
            EXPECT_EQ(stored[i].right, given[i].right) << gameName;
            // The wrong answer is try 1 and the right one try 2. A sorting question without wrong
            // items has one answer, which is try 1.
            EXPECT_EQ(stored[i].tries, int(i) + 1) << gameName;
        }
        // From the question's set-up, which startLevel's last fifth of a second saw.
        EXPECT_GE(stored[0].seconds, 1.5) << gameName;
        // The 1.5 seconds waited plus at most 0.2 from the end of the set-up.
        EXPECT_LE(stored[0].seconds, 1.7) << gameName;
        EXPECT_GT(stored[0].at, GameScene::kSomeTicks);
        // The visit to the family is kept, open until the scene goes.
        auto visits = learning.record().sessions(learning.child().id);
        ASSERT_EQ(visits.size(), 1u);
        EXPECT_EQ(visits[0].family, GameRegistry::family(level)->name);
        // Each visit's end moves along with the answers, so it equals the time of the last one.
        EXPECT_EQ(visits[0].end, stored.back().at);
    }
}

TEST(LearningPlay, ARepeatedQuestionIsMarkedHeardAgainAndANewQuestionStartsItsTriesAfresh) {
    GameScene s;
    s.startLevel(9);  // a multiple-choice family
    auto* game = dynamic_cast<ChoiceGame*>(gameUp(s));
    ASSERT_NE(game, nullptr);
    QuestionAnswerAudio::repeatQuestion(s.world());
    game->correctPick(game->answerSlot);
    // Waits out the pause after a right answer and leaves time for the next question. The game is
    // then looked up afresh, as the earlier pointer may belong to a finished round.
    s.advance(game->settings().endWait + 3);
    ASSERT_NE(gameUp(s), nullptr);
    auto* next = dynamic_cast<ChoiceGame*>(gameUp(s));
    ASSERT_NE(next, nullptr);
    next->wrongPick((next->answerSlot + 1) % next->settings().buttonCount());
    Learning& learning = Learning::of(s.world());
    const auto stored = learning.record().answers(learning.child().id);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0].heardAgain);
    EXPECT_FALSE(stored[1].heardAgain);
    // The first question already took an answer, so a count carried over would give 2 here.
    EXPECT_EQ(stored[1].tries, 1);
}

TEST(LearningPlay, ChildrenSwitchedMidGameKeepTheirAnswersApart) {
    GameScene s;
    Learning& learning = Learning::of(s.world());
    const int first = learning.child().id;
    // Adding a child does not switch to them: the wrong pick below still goes to the first child.
    const int second = learning.addProfile("Sam", "bear");
    s.startLevel(9);
    auto* game = dynamic_cast<ChoiceGame*>(gameUp(s));
    ASSERT_NE(game, nullptr);
    game->wrongPick((game->answerSlot + 1) % game->settings().buttonCount());
    // The switch happens while the question is still open, so both children answer the same one.
    ASSERT_TRUE(learning.switchTo(second));
    game->correctPick(game->answerSlot);
    const auto mine = learning.record().answers(first), theirs = learning.record().answers(second);
    ASSERT_EQ(mine.size(), 1u);
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_FALSE(mine[0].right);
    EXPECT_TRUE(theirs[0].right);
    EXPECT_EQ(theirs[0].tries, 1);  // the question is new to the second child
    // Each child's visit is their own.
    EXPECT_EQ(learning.record().sessions(first).size(), 1u);
    EXPECT_EQ(learning.record().sessions(second).size(), 1u);
}
