// A child who cannot read the buttons yet can hear them: the word games read their choices after
// the question, and a finger held on a button says its word without answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ChoiceScene.h"
#include "app/Messages.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Text.h"
#include "quiz/GameRegistry.h"
#include "quiz/NewTouch.h"
#include "quiz/QuizGame.h"

namespace {
std::vector<std::string> spokenLines(World& w) {
    std::vector<std::string> out;
    for (auto& s : w.takeSounds())
        if (s.clip == AudioClip::kSpokenResource) out.push_back(s.text);
    return out;
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The labels of the question's buttons as a child reads them: top row first, then from the left.
std::vector<std::string> labelsInReadingOrder(const QuizGame& game) {
    std::vector<std::pair<Vec2, std::string>> found;
    for (GameObject* button : game.groupObject->children())
        if (button->get<NewTouch>())
            for (GameObject* label : button->children())
                if (auto* t = label->get<Text>()) found.emplace_back(button->worldPosition(), t->text);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (std::fabs(a.first.y - b.first.y) > 0.3f) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(f.second);
    return out;
}

struct Game {
    const char* name;
    int level;
    const char* join;  // "or": one right answer; "and": every right one is tapped
};
// A new question, then the lines spoken once its prompt clip has played.
std::vector<std::string> linesAfterThePrompt(GameScene& s, QuizGame& game, const std::string& prompt) {
    game.SetupQuestion();
    s.advance(0.05);
    s.world().takeSounds();
    s.advance(AudioClip::load("audio/questions/" + prompt)->length + 0.1);
    return spokenLines(s.world());
}
}  // namespace

TEST(HearTheChoices, EveryWordGameReadsItsChoicesAfterTheQuestion) {
    const Game games[] = {{"ContextClues", 2, "or"}, {"DictionaryGame", 6, "or"}, {"PartOfSpeech1", 10, "or"},
                          {"PartOfSpeech2", 10, "or"}, {"Tenses", 14, "or"},      {"ScienceDictionary", 13, "or"},
                          {"AnimalGroup", 1, "and"},   {"FoodGroup", 5, "and"},   {"Vocabulary", 3, "and"}};
    for (const Game& g : games) {
        SCOPED_TRACE(g.name);
        GameScene s;
        s.startLevel(g.level);
        QuizGame* game = findQuizGame(s.world(), g.name);
        ASSERT_TRUE(game);
        const std::vector<std::string> said = linesAfterThePrompt(s, *game, GameRegistry::byClass(g.name)->prompt);
        ASSERT_EQ(said.size(), 1u);
        const std::vector<std::string> labels = labelsInReadingOrder(*game);
        ASSERT_GE(labels.size(), 3u);
        std::string tail;
        for (size_t i = 0; i < labels.size(); ++i)
            tail += (i == 0 ? "" : i + 1 == labels.size() ? ", " + std::string(g.join) + " " : ", ") + labels[i];
        tail += std::string(g.join) == "or" ? "?" : ".";
        const std::string line = lower(said[0]);
        ASSERT_GE(line.size(), tail.size());
        EXPECT_EQ(line.substr(line.size() - tail.size()), lower(tail)) << said[0];
        EXPECT_TRUE(std::strchr(".?!", line[line.size() - tail.size() - 2])) << "the question ends before: " << said[0];
    }
}

TEST(HearTheChoices, TheNumberGamesReadNoChoices) {
    for (const Game& g : {Game{"Percentage1", 12, ""}, Game{"PeriodicTable", 9, ""}}) {
        SCOPED_TRACE(g.name);
        GameScene s;
        s.startLevel(g.level);
        QuizGame* game = findQuizGame(s.world(), g.name);
        ASSERT_TRUE(game);
        const std::vector<std::string> said = linesAfterThePrompt(s, *game, "tap-the-correct-answer");
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].find(" or "), std::string::npos) << said[0];
    }
}

// Held down a while, the right button and a wrong one each say their word; neither answers, and a
// short press afterwards still does.
TEST(HearTheChoices, AFingerHeldOnAButtonSaysItsWordWithoutAnswering) {
    ChoiceScene s("DictionaryGame", 6);
    s.advance(8);  // past the prompt and the question
    s.world().takeSounds();
    for (int slot : {s.wrongSlot(), s.rightSlot()}) {
        GameObject* button = s.button(slot);
        const Vec2 at = button->worldPosition();
        ASSERT_EQ(s.world().pointerDown(at), button);
        s.advance(NewTouch::kLongPress - 0.1);
        EXPECT_TRUE(spokenLines(s.world()).empty()) << "not yet";
        s.advance(0.2);
        EXPECT_EQ(spokenLines(s.world()), std::vector<std::string>{s.label(slot)});
        s.advance(1);
        s.world().pointerUp(at);
        s.advance(1.1);
        EXPECT_TRUE(s.colliderOn(slot));
        EXPECT_FLOAT_EQ(button->worldPosition().y, at.y) << "a wrong button held down does not fall";
    }
    EXPECT_NE(s.owlState(), "Yes");
    EXPECT_NE(s.owlState(), "No");
    s.advance(5);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 0);

    // A press let go in time answers when it is let go.
    const Vec2 right = s.button(s.rightSlot())->worldPosition();
    s.world().pointerDown(right);
    s.advance(NewTouch::kLongPress / 2);
    EXPECT_NE(s.owlState(), "Yes");
    s.world().pointerUp(right);
    EXPECT_EQ(s.owlState(), "Yes");
    EXPECT_TRUE(spokenLines(s.world()).empty());
    s.advance(4.1);
    EXPECT_EQ(s.sent(Msg::QuestionOver), 1);
}
