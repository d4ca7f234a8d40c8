// No question comes twice in a row: a draw that gives the question just asked (the same item, or
// the same group in the sorting games) is drawn again, and every other draw stays as it was.
#include <gtest/gtest.h>

#include "GameScene.h"
#include "engine/ui/Text.h"
#include "games/sorting/Factors.h"
#include "quiz/QuestionManager.h"
#include "quiz/QuizGame.h"

namespace {
struct Game {
    const char* name;
    int level;
};
const Game kGames[] = {{"ContextClues", 2},   {"DictionaryGame", 6}, {"PartOfSpeech1", 10},    {"PartOfSpeech2", 10},
                       {"Tenses", 14},        {"PeriodicTable", 9},  {"ScienceDictionary", 13}, {"Percentage1", 12},
                       {"Percentage2", 12},   {"AnimalGroup", 1},    {"FoodGroup", 5},          {"Vocabulary", 3},
                       {"Factors", 15}};

class Asking {
public:
    explicit Asking(const Game& g) {
        scene.startLevel(g.level);
        game = findQuizGame(scene.world(), g.name);
    }
    // Sets up a question at the clock and says what the child is asked: the instruction and the
    // question line (the factors game shows its number in a circle).
    std::string askAt(int64_t ticks) {
        scene.world().clock().fix(ticks);
        game->SetupQuestion();
        scene.advance(0.05);
        std::string asked = QuestionManager::instructionLine(scene.world())->text + " | " +
                            QuestionManager::questionLine(scene.world())->text;
        if (auto* f = dynamic_cast<Factors*>(game)) asked += " | " + std::to_string(f->number);
        return asked;
    }

    GameScene scene;
    QuizGame* game = nullptr;
};
}  // namespace

TEST(NoRepeat, NoGameAsksTheSameQuestionTwiceInARow) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Asking a(g);
        ASSERT_TRUE(a.game);
        std::string last = a.askAt(GameScene::kSomeTicks);
        for (int64_t k = 1; k < 300; ++k) {
            const std::string asked = a.askAt(GameScene::kSomeTicks + k * 104729);
            EXPECT_NE(asked, last) << "question " << k;
            if (asked == last) break;
            last = asked;
        }
    }
}

// The same clock twice running would ask the same question: the second time it is drawn again.
// A third time, after another question, the clock asks what it asked the first time.
TEST(NoRepeat, OnlyARepeatIsDrawnAgain) {
    for (const Game& g : kGames) {
        SCOPED_TRACE(g.name);
        Asking a(g);
        ASSERT_TRUE(a.game);
        a.askAt(GameScene::kSomeTicks + 1);
        const int64_t at = GameScene::kSomeTicks + 7777777;
        const std::string first = a.askAt(at);
        EXPECT_NE(a.askAt(at), first);
        EXPECT_EQ(a.askAt(at), first);
    }
}
