// The voice reads each question: what it says (the normaliser), when it says it (after the prompt,
// after the introduction on the first question of a family), and saying it again on request.
#include <gtest/gtest.h>

#include <map>

#include <functional>
#include <string>
#include <vector>

#include "GameScene.h"
#include "app/MainAppManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/speech/VoiceHold.h"
#include "games/numbers/EquationMatchGame.h"
#include "games/numbers/NextNumberGame.h"
#include "games/sorting/Factors.h"
#include "quiz/AnswerVars.h"
#include "quiz/GameDecider.h"
#include "quiz/GameRegistry.h"
#include "quiz/NewTouch.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuizGame.h"
#include "speech/ReadingNormalizer.h"

namespace {
// The first words of every question say what the child does: one tap, several, a drag, a match
// of two, typing on the keypad.
const std::map<std::string, std::string> kPromptOf = {
    {"AnimalGroup", "tap-every-right-answer"}, {"FoodGroup", "tap-every-right-answer"},
    {"Vocabulary", "tap-every-right-answer"},  {"OddEven", "tap-every-right-answer"},
    {"Factors", "tap-every-right-answer"},     {"InDecrease", "drag-the-numbers"},
    {"AddSubtract", "match-the-pairs"},        {"MultiDivision", "match-the-pairs"},
    {"NextNumberGame", "type-the-answer"},     {"Multiplication", "fill-the-boxes"},
    {"ContextClues", "tap-the-correct-answer"}, {"PeriodicTable", "tap-the-correct-answer"},
    {"ScienceDictionary", "tap-the-correct-answer"}, {"DictionaryGame", "tap-the-correct-answer"},
    {"PartOfSpeech1", "tap-the-correct-answer"}, {"PartOfSpeech2", "tap-the-correct-answer"},
    {"Tenses", "tap-the-correct-answer"},      {"SmallOddEven", "tap-the-correct-answer"},
    {"Percentage1", "tap-the-correct-answer"}, {"Percentage2", "tap-the-correct-answer"}};
std::string promptOf(const std::string& game) { return "audio/questions/" + kPromptOf.at(game); }
bool isPrompt(const std::string& clip) {
    for (auto& [game, prompt] : kPromptOf)
        if (clip == "audio/questions/" + prompt) return true;
    return false;
}

// The spoken lines (synthesized, not recorded clips) started since the last call.
std::vector<std::string> spokenLines(World& w) {
    // takeSounds hands over the sounds and empties the list, so whatever is filtered out here is
    // gone too. Calling voiceClips straight afterwards would not find the clips of the same
    // stretch of time.
    std::vector<std::string> out;
    for (auto& s : w.takeSounds())
        if (s.clip == AudioClip::kSpokenResource) out.push_back(s.text);
    return out;
}

std::vector<std::string> voiceClips(World& w) {
    // Keeps what the question voice started, in order, whether recorded or synthesized, and leaves
    // out sounds from other sources. It drains the same list as spokenLines.
    std::vector<std::string> out;
    for (auto& s : w.takeSounds())
        if (s.source == "QuestionAudio") out.push_back(s.clip);
    return out;
}

// A missing object and an empty text both give "", so a caller cannot tell them apart.
std::string textOf(GameScene& s, const char* name) {
    auto* t = s.component<Text>(name);
    return t ? t->text : "";
}

// Takes off a whole run of closing stops and question marks, not just one. The instruction can
// then be matched as the head of a longer line, whatever punctuation joins it to the question.
std::string withoutFinalStop(std::string s) {
    while (!s.empty() && (s.back() == '.' || s.back() == '?')) s.pop_back();
    return s;
}

// compare cuts the range off at the end of s, so an s shorter than head simply compares unequal.
bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }
// The size check has to come first: with a tail longer than s the unsigned subtraction would wrap,
// and compare would throw for a start beyond the end. An empty tail matches any string.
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
        {"24 \xE2\x88\x92 1 =", "twenty four minus one equals"},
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
    for (const MiniGame& row : GameRegistry::games()) {
        SCOPED_TRACE(row.className);
        QuizGame* game = findQuizGame(s.world(), row.className);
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
        EXPECT_EQ(voiceClips(s.world()), std::vector<std::string>{promptOf(row.className)});
        s.advance(AudioClip::load(promptOf(row.className))->length);
        std::vector<std::string> said = spokenLines(s.world());
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], QuestionAnswerAudio::in(s.world())->spokenLine);
        if (instruction.rfind("Tap the correct answer", 0) == 0)
            EXPECT_FALSE(startsWith(said[0], "Tap the correct answer")) << "the prompt already said it: " << said[0];
        else
            EXPECT_TRUE(startsWith(said[0], withoutFinalStop(ReadingNormalizer::spoken(instruction)))) << said[0];
        EXPECT_TRUE(endsWith(said[0], ReadingNormalizer::spoken(shownQuestion))) << said[0];
        if (dynamic_cast<EquationMatchGame*>(game)) {  // every equation on its button, read without its "="
            int equations = 0;
            for (GameObject* button : s.find("groupObject")->children())
                for (GameObject* label : button->children())
                    if (auto* t = label->get<Text>()) {
                        std::string shown = t->text;
                        while (!shown.empty() && (shown.back() == '=' || shown.back() == ' ')) shown.pop_back();
                        EXPECT_NE(said[0].find(ReadingNormalizer::spoken(shown)), std::string::npos) << shown;
                        ++equations;
                    }
            EXPECT_EQ(equations, EquationMatchGame::kSlots * 2);
        }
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
            EXPECT_TRUE(isPrompt(first[1])) << first[1];
        } else {
            EXPECT_TRUE(isPrompt(first[0])) << first[0];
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
            EXPECT_TRUE(isPrompt(clips[0])) << clips[0] << ", question " << q + 2;
            for (size_t k = 1; k < clips.size(); ++k) EXPECT_NE(clips[k].rfind("audio/questions/", 0), 0u) << clips[k];
        }
    }
}

namespace {
// The dictionary game's first question, come in and read to its end.
struct ReadQuestion : GameScene {
    // Level 6 is the one that opens with the dictionary introduction. The sounds are emptied at
    // the end, so a test starts in silence with the question already on screen.
    ReadQuestion() {
        startLevel(6);
        advance(12);  // introduction, prompt and question line
        world().takeSounds();
    }
    // Looked up on each call rather than kept, so it also works after a test has changed the
    // scene.
    AudioSource* voice() { return component<AudioSource>("QuestionAudio"); }
    AudioSource* music() { return component<AudioSource>("MusicManager"); }
    // Matches the answer number on each button with the correct answer held by the GameManager. It
    // needs the answers on screen, and gives null when no button carries that number.
    GameObject* rightButton() {
        int right = component<AnswerVars>("GameManager")->correctAnswer;
        for (GameObject* b : find("groupObject")->children())
            if (auto* t = b->get<NewTouch>(); t && t->answerNumber == right) return b;
        return nullptr;
    }
};
}  // namespace

TEST(SpokenQuestion, TheSpeakerButtonAndTheBoardSayItAgain) {
    ReadQuestion s;
    const std::string line = QuestionAnswerAudio::in(s.world())->spokenLine;
    ASSERT_FALSE(line.empty());
    // Three places to tap, one result: the same line, started exactly once for each tap.
    for (const char* where : {"SpeakerButton", "QuestionBoard", "Title_Question"}) {
        SCOPED_TRACE(where);
        s.advance(1);
        EXPECT_NE(s.tap(s.find(where)), nullptr);
        EXPECT_EQ(spokenLines(s.world()), std::vector<std::string>{line});
        EXPECT_TRUE(s.voice()->isPlaying());
        // The clip on the voice itself must carry the line, not just the record of sounds started.
        EXPECT_EQ(s.voice()->clip->text, line);
    }
    // Pressed while the question comes in: said at once, and the prompt still running says no more.
    if (GameObject* g = s.find("groupObject")) s.world().destroy(g);
    s.find("GameManager")->get<GameDecider>()->decideWhichGame();
    // Early enough that the prompt is still running and the question line is still waiting its
    // turn.
    s.advance(0.2);
    s.world().takeSounds();
    s.tap(s.find("SpeakerButton"));
    // Read after the new question has been set up, so this is its line and not the one tested
    // above.
    const std::string next = QuestionAnswerAudio::in(s.world())->spokenLine;
    EXPECT_EQ(spokenLines(s.world()), std::vector<std::string>{next});
    s.advance(8);
    // Nothing at all may start in these eight seconds: the tap has taken the place of the waiting
    // line, which would otherwise be heard a second time. All sources are checked here, not just
    // the voice.
    EXPECT_TRUE(s.world().takeSounds().empty());
}

TEST(SpokenQuestion, ARightAnswerBeforeTheLineMeansItIsNotReadAfterThePraise) {
    ReadQuestion s;
    if (GameObject* g = s.find("groupObject")) s.world().destroy(g);
    s.find("GameManager")->get<GameDecider>()->decideWhichGame();
    s.advance(0.5);  // buttons in, the prompt still being said
    // Drops the prompt from the list, so that only what follows the tap is counted.
    s.world().takeSounds();
    ASSERT_NE(s.tap(s.rightButton()), nullptr);
    s.advance(3.5);
    std::vector<std::string> clips = voiceClips(s.world());
    // Exactly one clip: the praise. A question line still waiting behind the prompt would show up
    // as a second one.
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].rfind("audio/positive/", 0), 0u);
}

TEST(SpokenQuestion, NothingIsSaidWhileAnAdIsUpAndThePromptComesAfterTheClose) {
    ReadQuestion s;
    VoiceHold& hold = s.world().services().get<VoiceHold>();
    if (GameObject* g = s.find("groupObject")) s.world().destroy(g);
    hold.set(true);  // an ad came up as the question did (a network that shows late, say)
    s.find("GameManager")->get<GameDecider>()->decideWhichGame();
    s.advance(8);
    EXPECT_TRUE(voiceClips(s.world()).empty());
    hold.set(false);
    s.advance(0.05);
    std::vector<std::string> clips = voiceClips(s.world());
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips[0], "audio/questions/tap-the-correct-answer");
    s.advance(8);
    EXPECT_EQ(voiceClips(s.world()), std::vector<std::string>{AudioClip::kSpokenResource}) << "then the question";

    // An ad that comes up between the prompt and the question line holds the line back.
    if (GameObject* g = s.find("groupObject")) s.world().destroy(g);
    s.find("GameManager")->get<GameDecider>()->decideWhichGame();
    s.advance(0.2);
    hold.set(true);
    s.advance(8);
    EXPECT_EQ(voiceClips(s.world()), std::vector<std::string>{"audio/questions/tap-the-correct-answer"});
    hold.set(false);
    s.advance(0.05);
    EXPECT_EQ(spokenLines(s.world()), std::vector<std::string>{QuestionAnswerAudio::in(s.world())->spokenLine});
}

TEST(SpokenQuestion, TheMusicGoesDownUnderASpokenLineOnlyAndItsVolumeStays) {
    ReadQuestion s;
    ASSERT_NE(s.music(), nullptr);
    // Kept for comparison: ducking works through a separate factor and must leave the volume
    // itself alone.
    const float volume = s.music()->volume();
    EXPECT_EQ(s.music()->duck(), 1.0f);
    s.tap(s.find("SpeakerButton"));
    s.advance(0.05);
    EXPECT_EQ(s.music()->duck(), QuestionAnswerAudio::kMusicDuck);
    EXPECT_EQ(s.music()->volume(), volume);
    // The two factors multiply, so the music is turned down in proportion to whatever volume is
    // set.
    EXPECT_FLOAT_EQ(s.music()->effectiveVolume(), volume * QuestionAnswerAudio::kMusicDuck);
    // Together with the 0.05 seconds already played this passes the end of the line, when the
    // factor has to be back at 1.
    s.advance(s.voice()->clip->length);
    EXPECT_EQ(s.music()->duck(), 1.0f);
    QuestionAnswerAudio::playNegativeAudio(s.world());  // a recorded clip: the music stays up
    s.advance(0.05);
    EXPECT_EQ(s.music()->duck(), 1.0f);
    // Leaving the scene mid-line leaves the music up too.
    s.tap(s.find("SpeakerButton"));
    s.advance(0.05);
    // The scene goes while the line is still being spoken, so the music cannot depend on the line
    // reaching its end to come back up.
    s.world().loadSceneNow("LevelScreen");
    EXPECT_EQ(s.music()->duck(), 1.0f);
}

TEST(SpokenQuestion, SpeakerAndBoardNeverCoverAnAnswerInAnyGame) {
    struct Box {
        float left, right, bottom, top;
        bool meets(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    };
    auto boxOf = [](GameObject& o, const Collider& c) {
        Vec2 p = o.worldPosition(), k = o.worldScale();
        Vec2 half = c.shape == Collider::Shape::Box ? Vec2{c.size.x * k.x / 2, c.size.y * k.y / 2}
                                                    : Vec2{c.radius * k.x, c.radius * k.y};
        return Box{p.x - half.x, p.x + half.x, p.y - half.y, p.y + half.y};
    };
    GameScene s;
    s.startLevel(17);
    GameObject* speaker = s.find("SpeakerButton");
    GameObject* board = s.find("QuestionBoard");
    const Box speakerBox = boxOf(*speaker, *speaker->get<Collider>());
    for (const MiniGame& row : GameRegistry::games()) {
        SCOPED_TRACE(row.className);
        for (int q = 0; q < 5; ++q) {
            s.world().clock().fix(GameScene::kSomeTicks + q * 7919);
            findQuizGame(s.world(), row.className)->SetupQuestion();
            s.advance(2);  // every answer in its place
            // The board grows for a question on two lines, and its tap area with it.
            const Box boardBox = boxOf(*board, *board->get<Collider>());
            EXPECT_EQ(board->get<Collider>()->size.y, board->get<Sprite>()->size.y);
            EXPECT_FALSE(speakerBox.meets(boardBox));
            int answers = 0;
            std::function<void(GameObject&)> check = [&](GameObject& o) {
                for (auto& c : o.components())
                    if (auto* col = dynamic_cast<Collider*>(c.get())) {
                        ++answers;
                        EXPECT_FALSE(boxOf(o, *col).meets(speakerBox)) << o.name;
                        EXPECT_FALSE(boxOf(o, *col).meets(boardBox)) << o.name;
                    }
                for (GameObject* child : o.children()) check(*child);
            };
            check(*s.find("groupObject"));
            EXPECT_GT(answers, 0);
            s.world().destroy(s.find("groupObject"));
            s.advance(0.1);
        }
    }
}
