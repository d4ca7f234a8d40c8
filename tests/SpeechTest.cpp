// The voice reads each question: what it says (the normaliser), when it says it (after the prompt,
// after the introduction on the first question of a family), and saying it again on request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameScene.h"
#include "app/MainAppManager.h"
#include "engine/AudioSource.h"
#include "engine/Text.h"
#include "games/numbers/NextNumberGame.h"
#include "games/sorting/Factors.h"
#include "quiz/GameDecider.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuizGame.h"
#include "speech/ReadingNormalizer.h"

namespace {
const char* const kAllGames[] = {"AnimalGroup", "FoodGroup", "ContextClues", "PeriodicTable", "ScienceDictionary",
                                 "AddSubtract", "MultiDivision", "InDecrease", "DictionaryGame", "PartOfSpeech1",
                                 "PartOfSpeech2", "Tenses", "Vocabulary", "NextNumberGame", "OddEven",
                                 "SmallOddEven", "Percentage1", "Percentage2", "Factors", "Multiplication"};

// The spoken lines (synthesized, not recorded clips) started since the last call.
std::vector<std::string> spokenLines(World& w) {
    std::vector<std::string> out;
    for (auto& s : w.takeSounds())
        if (s.clip == AudioClip::kSpokenResource) out.push_back(s.text);
    return out;
}

std::vector<std::string> voiceClips(World& w) {
    std::vector<std::string> out;
    for (auto& s : w.takeSounds())
        if (s.source == "QuestionAudio") out.push_back(s.clip);
    return out;
}

std::string textOf(GameScene& s, const char* name) {
    auto* t = s.component<Text>(name);
    return t ? t->text : "";
}

std::string withoutFinalStop(std::string s) {
    while (!s.empty() && (s.back() == '.' || s.back() == '?')) s.pop_back();
    return s;
}

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

TEST(ReadingNormalizer, TurnsWhatIsShownIntoWhatIsSaid) {
    struct Case {
        const char* shown;
        const char* said;
    };
    const Case cases[] = {
        // numbers
        {"What is 70% of 4000?", "What is seventy percent of four thousand?"},
        {"How many percent of 800 is 16?", "How many percent of eight hundred is sixteen?"},
        {"0 7 13 19 20", "zero seven thirteen nineteen twenty"},
        {"101 and 999", "one hundred one and nine hundred ninety nine"},
        {"12,500 people", "twelve thousand five hundred people"},
        {"99999999", "ninety nine million nine hundred ninety nine thousand nine hundred ninety nine"},
        {"2.5 metres", "two point five metres"},
        {"It is -5 outside", "It is minus five outside"},
        // signs
        {"24 - 1 =", "twenty four minus one equals"},
        {"24-1", "twenty four minus one"},
        {"30 \xE2\x80\x93 2 =", "thirty minus two equals"},
        {"16 + 7 =", "sixteen plus seven equals"},
        {"3 x 4 = 12", "three times four equals twelve"},
        {"6 \xC3\x97 2", "six times two"},
        {"12 \xC3\xB7 3", "twelve divided by three"},
        {"12 / 3", "twelve divided by three"},
        {"a well-known x-ray", "a well-known x-ray"},
        {"cats and/or dogs", "cats and/or dogs"},
        {"six - seven", "six - seven"},
        // gaps
        {"Tom felt deep _______ after he broke the vase.", "Tom felt deep blank after he broke the vase."},
        {"___ family goes to church.", "blank family goes to church."},
        {"210, 170, 130, ___", "two hundred ten, one hundred seventy, one hundred thirty, blank"},
        // capitals: stressed inside a sentence, spelt without a vowel, plain in a line all capitals
        {"OUR family goes to church.", "our, family goes to church."},
        {"a bag OR dress as a gift", "a bag, or, dress as a gift"},
        {"We watched TV all day.", "We watched T V all day."},
        {"I saw A cat", "I saw A cat"},
        {"PERIODIC TABLE", "periodic table"},
        {"Mother's Day", "Mother's Day"},
        // spacing and the rest as shown
        {"  Uranium  ", "Uranium"},
        {"Identify the tenses of the following sentence or question",
         "Identify the tenses of the following sentence or question"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadingNormalizer::spoken(c.shown), c.said) << c.shown;
}

TEST(SpokenQuestion, EveryGameReadsItsQuestionAsShownAfterThePrompt) {
    GameScene s;
    s.startLevel(17);  // the game scene without a question of its own; each game is set up by hand
    for (const char* name : kAllGames) {
        SCOPED_TRACE(name);
        QuizGame* game = findQuizGame(name);
        ASSERT_NE(game, nullptr);
        s.world().takeSounds();
        game->SetupQuestion();
        s.advance(0.05);  // the question line comes a moment after the set-up
        const std::string instruction = textOf(s, "InstructionText");
        auto* line = s.component<Text>("QuestionText");
        std::string shownQuestion = line && line->visible ? line->text : "";
        if (auto* f = dynamic_cast<Factors*>(game)) shownQuestion = std::to_string(f->number);  // in its circle
        if (auto* n = dynamic_cast<NextNumberGame*>(game))  // in its boxes, the last one hidden
            shownQuestion = std::to_string(n->numList[0]) + ", " + std::to_string(n->numList[1]) + ", " +
                            std::to_string(n->numList[2]) + ", ___";

        // At the start only the prompt; the question follows once the prompt has been said.
        EXPECT_EQ(voiceClips(s.world()), std::vector<std::string>{"audio/questions/tap-the-correct-answer"});
        s.advance(AudioClip::load("audio/questions/tap-the-correct-answer")->length);
        std::vector<std::string> said = spokenLines(s.world());
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], QuestionAnswerAudio::spokenLine);
        if (instruction.rfind("Tap the correct answer", 0) == 0)
            EXPECT_FALSE(startsWith(said[0], "Tap the correct answer")) << "the prompt already said it: " << said[0];
        else
            EXPECT_TRUE(startsWith(said[0], withoutFinalStop(ReadingNormalizer::spoken(instruction)))) << said[0];
        EXPECT_TRUE(endsWith(said[0], ReadingNormalizer::spoken(shownQuestion))) << said[0];
        EXPECT_EQ(said[0].find('_'), std::string::npos);

        if (GameObject* g = s.find("groupObject")) s.world().destroy(g);
        s.advance(6);  // nothing more is said for the question
        EXPECT_TRUE(spokenLines(s.world()).empty());
    }
}

TEST(SpokenQuestion, IntroductionOnlyOnTheFirstQuestionOfAChosenFamily) {
    struct Case {
        int level;
        const char* intro;  // null: never
    };
    // 11 draws among four games: the second question may be another game, still without it.
    const Case cases[] = {{6, "audio/questions/dictionary"}, {11, "audio/questions/numbers"},
                          {12, "audio/questions/percentage"}, {0, nullptr}, {16, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameScene s;
        s.app().chooseLevel(c.level);
        s.advance(2.6);  // the loading bar; the scene comes up and its first question starts
        std::vector<std::string> first;
        for (int i = 0; i < 60; ++i) {
            s.advance(0.1);
            for (auto& clip : voiceClips(s.world())) first.push_back(clip);
        }
        ASSERT_FALSE(first.empty());
        if (c.intro) {
            EXPECT_EQ(first[0], c.intro);
            ASSERT_GE(first.size(), 2u);
            EXPECT_EQ(first[1], "audio/questions/tap-the-correct-answer");
        } else {
            EXPECT_EQ(first[0], "audio/questions/tap-the-correct-answer");
        }

        // Later questions: only the prompt and the line, however many come.
        for (int q = 0; q < 3; ++q) {
            if (GameObject* g = s.find("groupObject")) s.world().destroy(g);
            auto* decider = s.find("GameManager")->get<GameDecider>();
            s.world().takeSounds();
            decider->decideWhichGame();
            s.advance(6);
            std::vector<std::string> clips = voiceClips(s.world());
            ASSERT_FALSE(clips.empty());
            EXPECT_EQ(clips[0], "audio/questions/tap-the-correct-answer") << "question " << q + 2;
            for (size_t k = 1; k < clips.size(); ++k) EXPECT_NE(clips[k].rfind("audio/questions/", 0), 0u) << clips[k];
        }
    }
}
