/*
 * Drives the quiz's question cycle, from the ad check and the choice of a game to the end of a
 * question, and the voice, score and burst services around it. Some tests build a small world,
 * FlowScene, in which stub games write each call into file-wide lists that the tests then compare.
 * The others run the real games in GameScene, usually at level 17, which starts no question, so
 * that the test can start its own. Time moves only when a test advances it or sets the clock, so
 * waits can be checked just before and just after they end.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameScene.h"
#include "app/Messages.h"
#include "app/AudioFx.h"
#include "app/MainAppManager.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Hook.h"
#include "engine/ui/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "quiz/AdCheck.h"
#include "quiz/AnswerVars.h"
#include "quiz/GameDecider.h"
#include "quiz/GameRegistry.h"
#include "quiz/NewTouch.h"
#include "quiz/ParticleManager.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuestionManager.h"
#include "quiz/QuizGame.h"
#include "quiz/ScoreManager.h"
#include "scenes/Scenes.h"

namespace {
// Shared by the stubs of every scene, in call order. Building a FlowScene clears it, so a second
// scene wipes what the first one recorded.
std::vector<std::string> events;
std::vector<int> contentDraws;  // the first draw of each question, as a game reseeds and draws

// A mini-game that only records what reaches it.
class StubGame : public QuizGame {
public:
    // The name comes from GameRegistry and ends up in the recorded text, which is how a test tells
    // one stub from another.
    explicit StubGame(std::string name) : name_(std::move(name)) {}
    const char* typeName() const override { return name_.c_str(); }
    // Reseeds from the clock before drawing, as the decider does in the same frame. The recorded
    // number therefore shows whether the two draws are tied together.
    void SetupQuestion() override {
        events.push_back("setup " + name_);
        world().random().seedFromClock();
        contentDraws.push_back(world().random().range(0, 85));
    }
    // The number passed on is the button's slot, not its answer: a right press on slot 0 is
    // recorded as "right 0".
    void correctPick(int b) override { events.push_back("right " + std::to_string(b)); }
    void wrongPick(int b) override { events.push_back("wrong " + std::to_string(b)); }

private:
    std::string name_;
};

// Takes the place of the ad manager with an answer the test sets. Scenes that don't add it go on
// to the question and log "not to ads".
class FakeAds : public Component, public AdCheck {
public:
    COMPONENT_NAME(AdManager)
    bool due = false;
    bool OnCheckAds() override { return due; }
};

// A small game scene: the question flow with stand-in games.
struct FlowScene {
    World world;
    GameDecider* decider = nullptr;
    std::vector<std::string> log;
    // Only builds the objects. The level is kept in pendingLevel until begin(), so a test can
    // still add an ad manager or a hook before the first question is asked for. With withGames
    // false the decider finds no game to start.
    explicit FlowScene(int level, bool withGames = true) {
        events.clear();
        Log::setEcho(false);
        Log::take();
        // Draws are seeded from this clock, so fixing it makes the first question the same on
        // every run.
        world.clock().fix(GameScene::kSomeTicks);
        Scenes::registerTemplates(world);
        World::BuildScope scope(world);
        world.create("MainAppManager")->add<MainAppManager>();
        GameObject* owl = world.create("CharacterAvatarUI");
        owl->add<Animator>("owl", std::vector<std::string>{"Idle", "Yes", "No"});
        GameObject* fx = world.create("AudioFx");
        fx->add<AudioSource>();
        fx->add<AudioFx>();
        GameObject* manager = world.create("GameManager");
        decider = manager->add<GameDecider>();
        for (int i = 1; i <= 3; ++i) {
            GameObject* bg = world.create("bg" + std::to_string(i));
            // Starts halfway, so a later reading of 0 or 1 proves that the decider set this
            // background and did not just leave it alone.
            bg->add<AlphaGroup>(0.5f);
            (i == 1 ? decider->bg1 : i == 2 ? decider->bg2 : decider->bg3) = bg;
        }
        manager->add<AnswerVars>();
        if (withGames)
            for (const MiniGame& g : GameRegistry::games()) manager->add<StubGame>(g.className);
        world.create("ScoreManager")->add<ScoreManager>();
        pendingLevel = level;
    }
    // The level has to be in place before the frame runs, because that frame already picks the
    // game. Lines logged by then move into log, so a later Log::take() returns only newer ones.
    void begin() {
        MainAppManager::Instance(world)->levelNumber = pendingLevel;
        world.frame(1.0 / 60);  // the first frame: GameDecider asks for the first question
        for (auto& l : Log::take()) log.push_back(l);
    }
    float alpha(int bg) { return world.find("bg" + std::to_string(bg))->get<AlphaGroup>()->alpha; }
    // The echo switch is global, so it is turned back on for the tests that follow.
    ~FlowScene() { Log::setEcho(true); }
    int pendingLevel;
};
}  // namespace

// Levels with one fixed game. Levels 0, 10, 11, 12 and 16 are left out because they draw among
// several and are covered by the next test.
TEST(GameDecider, FamiliesStartTheirGameAndShowTheirBackgrounds) {
    struct Case {
        int level;
        const char* game;
        int bg1, bg2, bg3;
    } cases[] = {{1, "AnimalGroup", 0, 0, 1}, {2, "ContextClues", 0, 0, 1}, {3, "Vocabulary", 1, 0, 0},
                 {4, "Multiplication", 0, 1, 0}, {5, "FoodGroup", 1, 0, 0}, {6, "DictionaryGame", 1, 0, 0},
                 {7, "AddSubtract", 0, 1, 0}, {8, "MultiDivision", 0, 1, 0}, {9, "PeriodicTable", 0, 0, 1},
                 {13, "ScienceDictionary", 1, 0, 1}, {14, "Tenses", 1, 0, 0}, {15, "Factors", 0, 1, 0}};
    for (auto& c : cases) {
        FlowScene s(c.level);
        s.begin();
        // Exactly one call shows that a single stub was started, with the other games in the scene
        // left alone.
        ASSERT_EQ(events.size(), 1u) << c.level;
        EXPECT_EQ(events[0], std::string("setup ") + c.game);
        EXPECT_EQ(s.alpha(1), c.bg1) << c.level;
        EXPECT_EQ(s.alpha(2), c.bg2) << c.level;
        EXPECT_EQ(s.alpha(3), c.bg3) << c.level;
        EXPECT_EQ(s.log, std::vector<std::string>{"not to ads"});
        EXPECT_EQ(s.world.find("CharacterAvatarUI")->get<Animator>()->state(), "Idle");
    }
}

TEST(GameDecider, DrawingFamiliesAndPlayAllCoverTheirGamesEvenly) {
    struct Case {
        int level;
        std::set<std::string> games;
    } cases[] = {{10, {"PartOfSpeech1", "PartOfSpeech2"}},
                 {11, {"InDecrease", "NextNumberGame", "OddEven", "SmallOddEven"}},
                 {12, {"Percentage1", "Percentage2"}}};
    for (auto& c : cases) {
        FlowScene s(c.level);
        s.begin();
        std::map<std::string, int> count;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            // Each round gets a new clock reading and so a new seed. On an unchanged clock every
            // round would choose the same game.
            s.world.clock().fix(GameScene::kSomeTicks + i * 1234567LL);
            events.clear();
            s.decider->decideWhichGame();
            ASSERT_EQ(events.size(), 1u);
            // Cuts off the six characters of "setup ", so "setup OddEven" counts for "OddEven".
            count[events[0].substr(6)]++;
        }
        // The equal count here and the membership check below together prove that the two sets of
        // games are the same.
        ASSERT_EQ(count.size(), c.games.size()) << c.level;
        for (auto& [game, k] : count) {
            EXPECT_TRUE(c.games.count(game)) << game;
            // With two games each share must lie between 0.46 and 0.54, or 1840 to 2160 of the
            // 4000 draws. With four games it is 0.21 to 0.29, or 840 to 1160.
            EXPECT_NEAR(double(k) / n, 1.0 / double(c.games.size()), 0.04) << game;
        }
    }
    // Both levels draw from all fifteen families. 3000 rounds give each about 200 turns, so a
    // family that never shows up is not bad luck.
    for (int level : {0, 16}) {
        FlowScene s(level);
        s.begin();
        std::set<int> families;
        for (int i = 0; i < 3000; ++i) {
            s.world.clock().fix(GameScene::kSomeTicks + i * 7654321LL);
            s.decider->decideWhichGame();
            families.insert(s.decider->randomGame);
        }
        EXPECT_EQ(families.size(), 15u) << level;
        EXPECT_EQ(*families.begin(), 1);
        EXPECT_EQ(*families.rbegin(), 15);
    }
}

TEST(GameDecider, AGamesOwnDrawDoesNotRepeatTheDrawThatChoseIt) {
    // Both reseed from the clock in the same frame; on a fixed clock the readings are equal.
    FlowScene s(0);
    s.begin();
    std::set<int> animalRows;
    for (int i = 0; i < 3000; ++i) {
        s.world.clock().fix(GameScene::kSomeTicks + i * 7654321LL);
        events.clear();
        contentDraws.clear();
        s.decider->decideWhichGame();
        ASSERT_EQ(contentDraws.size(), 1u);
        if (events[0] == "setup AnimalGroup") animalRows.insert(contentDraws[0]);
    }
    // About 200 animal questions: nearly every one of the 86 rows, not the slice of 1 in 15
    // that a replayed draw would give.
    EXPECT_GT(animalRows.size(), 70u);

    // The clock is set to the same reading before each of the two calls, so both the choice of
    // game and the game's own draw must come out equal.
    s.world.clock().fix(GameScene::kSomeTicks);
    contentDraws.clear();
    s.decider->decideWhichGame();
    s.world.clock().fix(GameScene::kSomeTicks);
    s.decider->decideWhichGame();
    ASSERT_EQ(contentDraws.size(), 2u);
    EXPECT_EQ(contentDraws[0], contentDraws[1]) << "a fixed clock still repeats a question exactly";
}

// Level 17 is what many tests below use to get a scene without a question, so they depend on this
// behaviour.
TEST(GameDecider, LevelOutsideTheRangeStartsNothingButStillRaisesTheQuestionHook) {
    FlowScene s(17);
    struct Counter {
        int n = 0;
        void hit() { ++n; }
    } fired;
    GameDecider::hooks(s.world).OnQuestionFired.add(Hook::callback<&Counter::hit>(&fired));
    s.begin();
    // The hook holds a pointer to fired, which is destroyed before the scene because it was
    // declared after it. The callback is taken off while both still exist.
    GameDecider::hooks(s.world).OnQuestionFired.remove(Hook::callback<&Counter::hit>(&fired));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(fired.n, 1);
    // All three started at 0.5, so a sum of 0 means the decider hid every background even though
    // no game started.
    EXPECT_EQ(s.alpha(1) + s.alpha(2) + s.alpha(3), 0.0f);
}

TEST(GameDecider, AnAdDueStopsTheQuestion) {
    FlowScene s(6);
    // The ad manager is added before begin(), since the ad check comes ahead of the game in that
    // first frame.
    s.world.create("AdManager")->add<FakeAds>()->due = true;
    s.begin();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(s.log, std::vector<std::string>{"toads"});
}

TEST(GameDecider, MissingGameNeverHangsPlayAllAndStartsNothingForAFixedFamily) {
    {
        FlowScene s(6, false);
        s.begin();
        s.world.frame(1.0 / 60);
        EXPECT_EQ(s.log.size(), 2u);  // "not to ads" and the missing game, once
    }
    // The block above has ended the first scene by now. Its destructor turns the log echo on,
    // which would undo the setting made here if the two scenes overlapped.
    FlowScene s(0, false);
    s.begin();
    for (int i = 0; i < 5; ++i) s.world.frame(1.0 / 60);
    int asked = 0;
    // Counts only the draws after the first, because begin() has already taken the earlier lines.
    // Five frames have to bring at least four new attempts.
    for (auto& l : Log::take()) asked += l == "not to ads";
    EXPECT_GE(asked, 4);  // it keeps drawing, a frame apart, instead of stopping
}

TEST(AnswerButton, RoutesByCurrentGameAndOrdersTheSounds) {
    FlowScene s(6);
    s.begin();
    s.world.find("GameManager")->get<AnswerVars>()->correctAnswer = 2;
    // The collider is placed at the given position, and the buttons stand two units apart, so each
    // tap reaches one button only. The game key is matched as written here, with "partsfspeech1"
    // being a key that does route.
    auto button = [&](int answer, int slot, const char* game, Vec2 at) {
        GameObject* b = s.world.create("button");
        b->position = at;
        Collider::box(*b, {1, 1});
        auto* t = b->add<NewTouch>();
        t->answerNumber = answer;
        t->numberBtn = slot;
        t->currentGame = game;
        return b;
    };
    button(2, 0, "dictionarygame", {0, 0});
    button(1, 1, "dictionarygame", {2, 0});
    button(2, 2, "partsfspeech1", {4, 0});
    button(2, 3, "nosuchgame", {6, 0});
    // Runs the new buttons for one frame before they are tapped. The sounds and events up to this
    // point are then thrown away, so the lists below hold only the results of the taps.
    s.world.frame(1.0 / 60);
    s.world.takeSounds();
    events.clear();
    auto tap = [&](Vec2 p) {
        s.world.pointerDown(p);
        s.world.pointerUp(p);
    };
    tap({0, 0});
    tap({0, 0});  // locked after the first press
    tap({2, 0});
    tap({4, 0});
    tap({6, 0});
    // The right answer is 2, so slots 0 and 2 are right and slot 1, with answer 1, is wrong. The
    // repeated tap on slot 0 and the unknown game on slot 3 add nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"right 0", "wrong 1", "right 2"}));
    auto sounds = s.world.takeSounds();
    ASSERT_EQ(sounds.size(), 4u);  // the unrouted button still sounds
    EXPECT_EQ(sounds[0].clip, "audio/fx/correct");
    EXPECT_EQ(sounds[1].clip, "audio/fx/wrong");
    EXPECT_EQ(sounds[3].clip, "audio/fx/correct");
}

TEST(Voice, PromptQueueAndClipRanges) {
    GameScene s;
    s.startLevel(17);  // the game scene with no question: only the voice services are used here
    QuestionAnswerAudio* voice = QuestionAnswerAudio::in(s.world());
    ASSERT_TRUE(voice);
    // Starts from null so that an unknown name can be seen to leave the prompt untouched, while a
    // known one fills it.
    voice->questionPart1 = nullptr;
    QuestionAnswerAudio::queQuestion(s.world(), "NotAGame");
    EXPECT_EQ(voice->questionPart1, nullptr);
    QuestionAnswerAudio::queQuestion(s.world(), "Tenses");
    ASSERT_NE(voice->questionPart1, nullptr);
    EXPECT_EQ(voice->questionPart1->resource, "audio/questions/tap-the-correct-answer");

    std::set<std::string> praise, encouragement;
    // The clips are drawn at random. With 600 draws over 9 and 11 clips, missing one of them is
    // practically impossible, so the set sizes give the true ranges.
    for (int i = 0; i < 600; ++i) {
        QuestionAnswerAudio::playPositiveAudio(s.world());
        praise.insert(voice->positive->resource);
        QuestionAnswerAudio::playNegativeAudio(s.world());
        encouragement.insert(voice->negative->resource);
    }
    EXPECT_EQ(praise.size(), 9u);
    EXPECT_EQ(encouragement.size(), 11u);
    EXPECT_TRUE(encouragement.count("audio/negative/negative-11"));
    EXPECT_FALSE(encouragement.count("audio/negative/negative-12"));
}

TEST(Voice, IntroductionPlaysFirstOutsidePlayAllAndThePromptWaitsForItsLength) {
    GameScene s;
    s.startLevel(17);
    // Set only after the scene has started at 17, so no question of its own plays, yet the voice
    // sees a level that does read introductions.
    MainAppManager::Instance(s.world())->levelNumber = 6;
    auto* voice = s.find("QuestionAudio")->get<QuestionAnswerAudio>();
    QuestionAnswerAudio::queQuestion(s.world(), "DictionaryGame");
    s.sounds();
    voice->startRoutine(QuestionAnswerAudio::playQuestion(s.world(), false, "dictionary"));
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"QuestionAudio:audio/questions/dictionary"});
    double length = AudioClip::load("audio/questions/dictionary")->length;
    // Looks 0.05 s before the clip ends, then 0.05 s after it. The prompt must be silent at the
    // first point and playing at the second.
    s.advance(length - 0.05);
    EXPECT_TRUE(s.sounds().empty());
    s.advance(0.1);
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"QuestionAudio:audio/questions/tap-the-correct-answer"});

    MainAppManager::Instance(s.world())->levelNumber = 0;  // play-all never reads an introduction
    voice->startRoutine(QuestionAnswerAudio::playQuestion(s.world(), false, "dictionary"));
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"QuestionAudio:audio/questions/tap-the-correct-answer"});
}

TEST(ScoreAndBursts, CounterIsPerVisitAndBurstsOverlapForASecond) {
    GameScene s;
    s.startLevel(17);
    auto* score = ScoreManager::Instance(s.world());
    ASSERT_NE(score, nullptr);
    score->increaseQuestionNumber();
    GameObject* second = s.world().create("ScoreManager2");
    second->add<ScoreManager>();
    // A second manager in the same scene does not take over, so the count already made is kept.
    EXPECT_EQ(ScoreManager::Instance(s.world()), score);
    EXPECT_EQ(score->questionNumber, 1);

    ParticleManager::playParticle(s.world(), "blast", {1, 1});
    s.advance(0.5);
    ParticleManager::playParticle(s.world(), "blast", {2, 2});
    ParticleManager::playParticle(s.world(), "sparkle", {3, 3});
    int bursts = 0;
    // Counts by object name, so the sparkle burst is left out.
    s.world().forEachObject([&](GameObject& o) { bursts += o.name == "blast"; });
    EXPECT_EQ(bursts, 2);
    EXPECT_EQ(ParticleManager::bursts(s.world()).particle1->worldPosition(), (Vec2{2, 2}));
    // The time is now 1.1 s: the first blast is 1.1 s old and gone, while the second is 0.6 s old
    // and still there.
    s.advance(0.6);
    bursts = 0;
    s.world().forEachObject([&](GameObject& o) { bursts += o.name == "blast"; });
    EXPECT_EQ(bursts, 1);

    // Loading the scene again brings a new manager, so the instance has to be fetched again
    // instead of using the old pointer.
    s.world().loadScene("InGame");
    s.advance(0.05);
    ASSERT_NE(ScoreManager::Instance(s.world()), nullptr);
    EXPECT_EQ(ScoreManager::Instance(s.world())->questionNumber, 0);
}

TEST(QuizGame, AnEndOfTheQuestionBeforeNeverEndsTheNewOne) {
    // One game of each family (and the equation games' shorter end).
    for (const char* game : {"DictionaryGame", "AnimalGroup", "Multiplication", "AddSubtract"}) {
        SCOPED_TRACE(game);
        GameScene s;
        s.startLevel(17);  // no question of its own
        QuizGame* g = findQuizGame(s.world(), game);
        ASSERT_TRUE(g);
        g->SetupQuestion();
        s.advance(0.1);
        // This end would come 4 s later, or 2 s for AddSubtract. The new question starts after
        // only 1 s, and the 5 s advance below runs well past the old end.
        g->startRoutine(g->delayedDestroyObjects());  // as the question's last right answer does
        s.advance(1.0);
        g->SetupQuestion();
        GameObject* fresh = g->groupObject.get();
        ASSERT_TRUE(fresh);
        s.clearSent();
        s.advance(5.0);
        EXPECT_EQ(s.sent("QUESTIONOVER"), 0);
        EXPECT_EQ(g->groupObject.get(), fresh);
        EXPECT_FALSE(fresh->destroyed());
    }
}

// Every game ends its question the same way: its wait, "QUESTIONOVER" with its activity points
// (with the question panel shown or still hidden at that moment, as its family has it), the panel
// back, the question handed back once, its objects gone and the next question asked for.
TEST(QuizGame, EveryGameEndsItsQuestionTheSharedWay) {
    struct Case {
        const char* game;
        double wait;
        bool panelAtMessage;
    };
    const Case cases[] = {
        {"ContextClues", 7, true},       {"DictionaryGame", 4, true}, {"PartOfSpeech1", 4, true},
        {"PartOfSpeech2", 4, true},      {"Tenses", 4, true},         {"ScienceDictionary", 4, false},
        {"PeriodicTable", 4, true},      {"Percentage1", 4, true},    {"Percentage2", 4, true},
        {"SmallOddEven", 4, true},       {"AnimalGroup", 4, false},   {"FoodGroup", 4, false},
        {"Vocabulary", 4, true},         {"OddEven", 4, true},        {"Factors", 4, false},
        {"InDecrease", 4, false},        {"AddSubtract", 2, false},   {"MultiDivision", 2, false},
        {"Multiplication", 4, false},    {"NextNumberGame", 4, false},
    };
    struct Counter {
        int n = 0;
        void hit() { ++n; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        GameScene s;
        s.startLevel(17);  // no question of its own
        QuizGame* g = findQuizGame(s.world(), c.game);
        ASSERT_TRUE(g);
        // An arbitrary value given to the game, so the message can be shown to carry this game's
        // own points.
        g->adsPoint = 2.5f;
        g->SetupQuestion();
        s.advance(0.1);
        // Follows the object without keeping it alive, so it turns false once the question's
        // objects are destroyed.
        Ref<GameObject> question = g->groupObject.get();
        ASSERT_TRUE(question);
        auto panelShown = [&] { return QuestionManager::questionLine(s.world())->visible; };
        std::vector<bool> panelAtOver;
        std::vector<float> points;
        // The panel is read inside the handler because it is shown again by the time the advance
        // returns. Read afterwards, it would be visible for every game.
        s.world().bus().add(Msg::QuestionOver, {&panelAtOver, &panelAtOver, [&](const Value& v) {
                                panelAtOver.push_back(panelShown());
                                points.push_back(std::get<float>(v));
                            }});
        Counter finished, fired;
        GameDecider::hooks(s.world()).OnQuestionFinished.add(Hook::callback<&Counter::hit>(&finished));
        GameDecider::hooks(s.world()).OnQuestionFired.add(Hook::callback<&Counter::hit>(&fired));

        g->startRoutine(g->delayedDestroyObjects());  // as the question's last right answer does
        // Checks 0.1 s before the wait ends and 0.1 s after it, so a wait of 4 is seen at 3.9 and
        // at 4.1.
        s.advance(c.wait - 0.1);
        EXPECT_TRUE(panelAtOver.empty());
        EXPECT_EQ(finished.n, 0);
        s.advance(0.2);
        EXPECT_EQ(panelAtOver, std::vector<bool>{c.panelAtMessage});
        EXPECT_EQ(points, std::vector<float>{2.5f});
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(finished.n, 1);
        // At level 17 the decider raises this hook without starting a game, which is why
        // groupObject can still be empty two lines below.
        EXPECT_EQ(fired.n, 1) << "the next question is asked for";
        EXPECT_FALSE(question);
        EXPECT_FALSE(g->groupObject);
        s.advance(5.0);
        EXPECT_EQ(panelAtOver.size(), 1u);
    }
}

TEST(GameDecider, AWorldRaisesOnlyItsOwnQuestionHooksAndTheyGoWithIt) {
    struct Counter {
        int n = 0;
        void hit() { ++n; }
    } fired;
    auto first = std::make_unique<World>();
    World second;
    GameDecider::hooks(*first).OnQuestionFired.add(Hook::callback<&Counter::hit>(&fired));
    GameDecider::hooks(second).OnQuestionFired.raise();
    EXPECT_EQ(fired.n, 0);
    GameDecider::hooks(*first).OnQuestionFired.raise();
    EXPECT_EQ(fired.n, 1);
    // The callback is still registered when its world goes. The counter was declared before both
    // worlds, so it outlives them.
    first.reset();  // its callbacks with it, whatever their owner
    EXPECT_EQ(GameDecider::hooks(second).OnQuestionFired.size(), 0u);
}
