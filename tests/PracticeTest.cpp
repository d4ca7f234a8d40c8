// Practice: missed items come back soon and on later days, mastered ones less often, number
// ladders step with the child, and free play never looks at the record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/TileStars.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "games/choice/ChoiceGame.h"
#include "games/choice/DictionaryGame.h"
#include "games/choice/Percentage1.h"
#include "games/choice/Percentage2.h"
#include "games/choice/PercentageContent.h"
#include "games/choice/PercentageGame.h"
#include "games/choice/SmallOddEven.h"
#include "games/choice/SmallOddEvenContent.h"
#include "games/numbers/AddSubtract.h"
#include "games/numbers/EquationMatchGame.h"
#include "games/numbers/MultiDivision.h"
#include "games/numbers/Multiplication.h"
#include "games/numbers/NextNumberGame.h"
#include "games/sorting/Factors.h"
#include "games/sorting/InDecrease.h"
#include "games/sorting/OddEven.h"
#include "games/sorting/SortingGame.h"
#include "quiz/QuestionManager.h"
#include "learning/DifficultyLadder.h"
#include "learning/Learning.h"
#include "learning/LeitnerSchedule.h"
#include "learning/Practice.h"
#include "learning/Stars.h"
#include "quiz/GameRegistry.h"
#include "GameScene.h"

namespace {
constexpr int64_t kDay = LeitnerSchedule::kTicksPerDay;
constexpr int64_t kHour = kDay / 24;

// Keys are single characters counted up from A, so n must stay within 26 for them to be letters.
std::vector<std::string> keysAtoZ(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back(std::string(1, char('A' + i)));
    return keys;
}

// A child's game run on a data folder that outlives the program, so it can be started again on
// a later day.
class Child {
public:
    Child() : dir_(freshDataDir()) { restart(GameScene::kSomeTicks); }
    ~Child() { Log::setEcho(true); }

    // The old app is destroyed before the new one opens the same folder, so two programs never
    // work on it at once. Pointers and references taken from the old world, such as those from
    // game() or learning(), are dead afterwards and have to be fetched again.
    void restart(int64_t ticks) {
        app_.reset();
        Log::setEcho(false);
        app_ = std::make_unique<GameApp>(GameApp::Options{dir_, ticks});
        app_->start();
    }
    World& world() { return app_->world(); }
    GameApp& app() { return *app_; }
    Learning& learning() { return Learning::of(world()); }
    void practise(bool on) { learning().setPractice(learning().child().id, on); }

    // The class name must be a registered one, as the lookup is used without a check. The time
    // advanced afterwards lets the chosen game put up its first question.
    void play(const std::string& className) {
        app_->chooseLevel(GameRegistry::byClass(className)->family->number);
        app_->advance(2.7);
    }
    // Several games can sit on the GameManager object. The one being played is the one whose
    // groupObject exists and has not been destroyed. Gives null when there is no manager or no
    // such game.
    QuizGame* game() {
        GameObject* manager = world().find("GameManager");
        if (!manager) return nullptr;
        for (auto& c : manager->components())
            if (auto* g = dynamic_cast<QuizGame*>(c.get()); g && g->groupObject && !g->groupObject->destroyed())
                return g;
        return nullptr;
    }
    // Null when the game being played is of the other kind, which is how asked() and answer()
    // choose their branch.
    ChoiceGame* choice() { return dynamic_cast<ChoiceGame*>(game()); }
    SortingGame* sorting() { return dynamic_cast<SortingGame*>(game()); }
    // What the question that is up asks: the choice question's row, or the sorting question's lines.
    std::string asked() {
        if (ChoiceGame* g = choice()) return g->content()[size_t(g->questionRow)][0];
        if (SortingGame* g = sorting()) {
            const SortingQuestion& q = g->question();
            // The three lines are joined so that two sorting questions count as the same only if
            // all of them agree.
            return q.instruction + " | " + q.questionLine + " | " + q.readAlso;
        }
        return "";
    }
    // Answers the question that is up, wrong first or not, and waits for the next one.
    void answer(bool rightFirst) {
        if (SortingGame* g = sorting()) {
            const SortingQuestion& q = g->question();
            std::vector<int> right, wrong;
            // Sorts the item numbers into right and wrong by the question's answer flags; the
            // conditional picks the list to append to.
            for (int i = 0; i < q.itemCount; ++i) (q.answer[size_t(i)] ? right : wrong).push_back(i);
            // A failed ASSERT leaves only this method, not the test that called it, so the test
            // carries on with the same question still up.
            ASSERT_FALSE(right.empty());
            if (!rightFirst) {
                ASSERT_FALSE(wrong.empty());
                // One wrong pick before the right ones is enough to make the question a miss on
                // the first try.
                g->wrongPick(wrong[0]);
            }
            // A sorting question ends only when its right items have been picked, so they are gone
            // through in turn. The wait is read after the last pick, and three seconds more bring
            // up the next question.
            for (int i : right) g->correctPick(i);
            app_->advance(g->endWait() + 3);
            return;
        }
        ChoiceGame* g = choice();
        ASSERT_NE(g, nullptr);
        // The next slot round is a wrong one as long as there are two or more buttons: with four
        // buttons and the answer on slot 3 it is (3 + 1) % 4 = 0.
        if (!rightFirst) g->wrongPick((g->answerSlot + 1) % g->settings().buttonCount());
        g->correctPick(g->answerSlot);
        app_->advance(g->settings().endWait + 3);
    }

private:
    // Stays the same for the life of the Child. Each restart builds its app on it, which is how
    // the record carries over.
    std::string dir_;
    std::unique_ptr<GameApp> app_;
};
}  // namespace

// ---------------------------------------------------------------- the schedule

TEST(LeitnerSchedule, RightFirstTriesWaitLongerEachTimeAndAMissStartsOver) {
    LeitnerSchedule s;
    int64_t at = GameScene::kSomeTicks;
    std::vector<int64_t> waits;
    for (int i = 0; i < 6; ++i) {
        s.answered("A", true, at);
        // The wait is turned into whole days by integer division.
        waits.push_back((s.card("A")->due - at) / kDay);
        // Time jumps to the moment the item is due, so each answer comes right on schedule and the
        // waits can double: 2, 4, 8, 16. From there they stay at 16.
        at = s.card("A")->due;
    }
    EXPECT_EQ(waits, (std::vector<int64_t>{2, 4, 8, 16, 16, 16}));
    s.answered("A", false, at);
    EXPECT_EQ(s.card("A")->box, 0);
    EXPECT_EQ(s.due(at), std::vector<std::string>{"A"});  // due at once: it comes back soon
    // A right answer after a miss waits one day, where an unseen item answered right waited two. A
    // missed item thus has to climb from the very bottom.
    s.answered("A", true, at);
    EXPECT_EQ(s.card("A")->due - at, kDay);
    EXPECT_TRUE(s.due(at).empty());
}

TEST(LeitnerSchedule, NeverAsksTheItemToAvoidWhileThereIsAnother) {
    Clock clock;
    Random random(clock);
    LeitnerSchedule s;
    const auto keys = keysAtoZ(2);
    // B is due at once while A, right twice, is days away. The schedule alone would give B, so
    // getting A shows that the item to avoid outweighs being due.
    s.answered("B", false, 0);  // B is the miss that would come first
    s.answered("A", true, 0);
    s.answered("A", true, 0);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(keys[size_t(s.choose(keys, 0, random, "B"))], "A");
    // With no other key left, the avoided item is asked after all, and an empty list gives -1
    // instead of an index.
    EXPECT_EQ(s.choose({"B"}, 0, random, "B"), 0);
    EXPECT_EQ(s.choose({}, 0, random, ""), -1);
}

TEST(LeitnerSchedule, OverALongRunMasteredItemsComeLessOftenThanNewOnesAndTheWholeTableIsMet) {
    Clock clock;
    clock.fix(GameScene::kSomeTicks);
    Random random(clock);
    // A fixed seed on a fixed clock makes the 400 draws the same on every run, so the comparison
    // at the end cannot fail by chance.
    random.seed(7);
    const auto keys = keysAtoZ(20);
    LeitnerSchedule s;
    // A to E were right on the first try on four earlier days.
    for (int day = 4; day >= 1; --day)
        for (const char* k : {"A", "B", "C", "D", "E"}) s.answered(k, true, GameScene::kSomeTicks - day * 20 * kDay);
    std::map<std::string, int> asked;
    std::string last;
    for (int q = 0; q < 400; ++q) {
        // Passing the last key keeps an item from being asked twice in a row.
        const int i = s.choose(keys, GameScene::kSomeTicks + q * 60 * 10000000LL, random, last);
        ASSERT_GE(i, 0);
        last = keys[size_t(i)];
        ++asked[last];
        // Most answers are right and some are misses, so items move both up and back during the
        // run. The tick arithmetic is done in 64 bits, as 399 * 60 * 10000000 does not fit in 32.
        s.answered(last, random.range(0, 9) < 8, GameScene::kSomeTicks + q * 60 * 10000000LL);
    }
    double mastered = 0, fresh = 0;
    // Single letters compare in order, so keys below "F" are the five mastered ones, A to E. The
    // other fifteen are new.
    for (const std::string& k : keys) (k < "F" ? mastered : fresh) += asked[k];
    // Averages per item, since the groups differ in size. The check then wants a mastered item
    // asked less than half as often as a new one.
    mastered /= 5;
    fresh /= 15;
    EXPECT_LT(mastered * 2, fresh) << mastered << " vs " << fresh;
    EXPECT_EQ(asked.size(), keys.size());  // every row met
}

// ---------------------------------------------------------------- the ladder

TEST(DifficultyLadder, StepsUpAfterARunOfRightFirstTriesAndDownAfterRepeatedMisses) {
    struct Case {
        const char* run;  // R right on the first try, M missed
        int step;
    };
    // A ladder starts on step 1. Five right in a row go up one and two misses in a row go down
    // one, so RRRRRMM runs 1, 2, 1. A miss breaks a run of rights (RRRRMRRRR stays on 1) and a
    // right answer breaks a run of misses (MRMRMRMRMR stays too). Further answers at either end
    // change nothing.
    const Case cases[] = {
        {"", 1},           {"RRRR", 1},        {"RRRRR", 2},   {"RRRRRRRRRRRR", 2}, {"M", 1},
        {"MM", 0},         {"MMMMMM", 0},      {"RRRRRMM", 1}, {"MRMRMRMRMR", 1},    {"RRRRMRRRR", 1},
        {"MMRRRRR", 1},    {"MMRRRRRRRRRR", 2},
    };
    for (const Case& c : cases) {
        // A new ladder for each case, so no run carries over from the one before.
        DifficultyLadder ladder;
        for (const char* p = c.run; *p; ++p) ladder.answered(*p == 'R');
        EXPECT_EQ(ladder.step(), c.step) << c.run;
    }
}

TEST(NextNumberLadder, EveryStepAsksWholePositiveNumbersWithOneAnswerThatFitsTheKeypad) {
    Clock clock;
    Random random(clock);
    // Holds the largest number of the step below. Each step has to reach beyond it, which is what
    // makes it count as harder.
    int previousTop = 0;
    for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
        const auto& r = NextNumberGame::kLadder[step];
        int top = 0;
        // Seeding by number makes each of the 2000 draws repeatable, and the seed in the message
        // is enough to bring a failing one back.
        for (uint32_t seed = 1; seed <= 2000; ++seed) {
            random.seed(seed);
            const int first = random.range(r.firstLo, r.firstHi);
            const int direction = random.range(0, 5);
            const int by = random.range(r.stepLo, r.stepHi);
            // Uses the game's own sequence function on numbers drawn from the step's range, so
            // many questions can be tried without starting the game.
            const auto n = NextNumberGame::sequence(first, direction, by);
            for (int v : n) {
                EXPECT_GT(v, 0) << "step " << step << " seed " << seed;
                top = std::max(top, v);
            }
            EXPECT_EQ(n[3] - n[2], n[1] - n[0]);  // one rule, so one next number
            EXPECT_NE(n[1], n[0]);
            // Strictly shorter than the limit, so the answer still leaves one place free on the
            // keypad.
            EXPECT_LT(std::to_string(n[3]).size(), size_t(KeypadGame::kMaxDigits));
        }
        EXPECT_GT(top, previousTop) << "step " << step << " is no harder than the one below";
        previousTop = top;
    }
}

TEST(NextNumberLadder, APractisingChildClimbsAndFallsThroughTheGamesNumbers) {
    Child child;
    child.practise(true);
    child.play("NextNumberGame");
    auto* g = dynamic_cast<NextNumberGame*>(findQuizGame(child.world(), "NextNumberGame"));
    ASSERT_NE(g, nullptr);
    Learning& l = child.learning();
    // Puts answers straight into the record instead of playing them. Each report follows its own
    // questionPut, and the number at the end of the item text makes the items differ within a
    // call.
    auto answers = [&](int count, bool right) {
        for (int i = 0; i < count; ++i) {
            l.questionPut(0);
            l.report("Numbers", "NextNumberGame", "1, 2, 3, ?" + std::to_string(i), "4", right, 1);
        }
    };
    // Collects the first numbers of 40 questions. The clock is moved on before each one so that
    // the questions are not all drawn at the same tick.
    auto firstNumbers = [&] {
        std::set<int> firsts;
        for (int q = 0; q < 40; ++q) {
            child.world().clock().fix(child.world().clock().ticks() + 12345);
            g->SetupQuestion();
            firsts.insert(g->topNum);
        }
        return firsts;
    };
    // The set is sorted, so checking its two ends checks all of it. It must not be empty, as both
    // ends are dereferenced.
    auto within = [](const std::set<int>& firsts, const NextNumberGame::Range& r) {
        return *firsts.begin() >= r.firstLo && *firsts.rbegin() <= r.firstHi;
    };
    EXPECT_TRUE(within(firstNumbers(), NextNumberGame::kLadder[1]));
    answers(DifficultyLadder::kUpAfter, true);
    EXPECT_TRUE(within(firstNumbers(), NextNumberGame::kLadder[2]));
    // Enough misses for two steps down, from 2 to 0, in one go.
    answers(2 * DifficultyLadder::kDownAfter, false);
    EXPECT_TRUE(within(firstNumbers(), NextNumberGame::kLadder[0]));
    // The step is read again from the record after a restart; free play keeps the numbers it had.
    child.restart(GameScene::kSomeTicks + kDay);
    EXPECT_EQ(Practice::of(child.world()).step("NextNumberGame"), 0);
    child.practise(false);
    child.play("NextNumberGame");
    g = dynamic_cast<NextNumberGame*>(findQuizGame(child.world(), "NextNumberGame"));
    ASSERT_NE(g, nullptr);
    // The record still says step 0, yet with practice off the numbers come from step 1, the step a
    // new ladder starts on.
    EXPECT_TRUE(within(firstNumbers(), NextNumberGame::kLadder[1]));
}

// ---------------------------------------------------------------- in the game

TEST(PracticePlay, AMissedItemIsAskedAgainWithinAFewQuestionsAndAgainOnTheNextDay) {
    struct Case {
        const char* game;
        int restOfVisit;  // questions after its return, all right, that ask it no more
    };
    // A table of few items (the groups) meets each of them in a visit; the missed one, due the
    // next day, is then drawn again soonest.
    const Case cases[] = {{"DictionaryGame", 6}, {"Vocabulary", 6}, {"AnimalGroup", 3}, {"FoodGroup", 3}, {"Tenses", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Child child;
        child.practise(true);
        child.play(c.game);
        const std::string missed = child.asked();
        ASSERT_FALSE(missed.empty());
        // A miss makes the item due at once, which is why it should be back within the next four
        // questions.
        child.answer(false);
        int back = 0;
        // The returning question is answered right in the same pass before the loop ends, so the
        // next loop begins with the question after it.
        for (int q = 1; q <= 4 && !back; ++q) {
            if (child.asked() == missed) back = q;
            child.answer(true);
        }
        EXPECT_GE(back, 1) << missed << " did not come back within four questions";
        // Once answered right the item waits a day, so it must not turn up in what is left of this
        // visit.
        for (int q = 0; q < c.restOfVisit; ++q) {  // the rest of the visit, all right
            EXPECT_NE(child.asked(), missed);
            child.answer(true);
        }
        // The next day, after a restart: the item is due again and comes first, or just after a new one.
        child.restart(GameScene::kSomeTicks + kDay + kHour);
        child.practise(true);
        child.play(c.game);
        // Two questions are looked at because a new item may be put before the one that is due.
        std::vector<std::string> firstTwo{child.asked()};
        child.answer(true);
        firstTwo.push_back(child.asked());
        EXPECT_TRUE(firstTwo[0] == missed || firstTwo[1] == missed) << firstTwo[0] << ", " << firstTwo[1];
    }
}

// The sentence the schedule chooses is asked the way free play asks one: among one row of each
// tense, on the answer slot.
TEST(PracticePlay, TensesShowOneRowOfEachTenseWithTheScheduledSentenceOnTheAnswerSlot) {
    Child child;
    child.practise(true);
    child.play("Tenses");
    std::set<std::string> asked;
    for (int q = 0; q < 40; ++q) {
        ChoiceGame* g = child.choice();
        ASSERT_NE(g, nullptr);
        // The asked row and the row on the answer button must be the same one; otherwise the child
        // would be marked wrong for the right choice.
        ASSERT_EQ(g->shownRows[size_t(g->answerSlot)], g->questionRow) << q;
        std::set<std::string> tenses;
        // Column 1 of a row holds its tense. Six different values among the shown rows mean that
        // no tense appears twice.
        for (int i = 0; i < g->settings().shownRowCount; ++i) tenses.insert(g->content()[size_t(g->shownRows[size_t(i)])][1]);
        EXPECT_EQ(tenses.size(), 6u) << q;
        asked.insert(child.asked());
        // Each fourth question is missed, so returning sentences and new ones are mixed during the
        // run.
        child.answer(q % 4 != 0);
    }
    EXPECT_GT(asked.size(), 20u);  // new sentences keep being mixed in
}

TEST(PracticePlay, FreePlayAsksTheSameQuestionsWhateverTheRecordHolds) {
    // Each call starts a new child at the same tick and answers in the same pattern. Only the
    // record and the mode differ between calls, so a difference in the questions must come from
    // those.
    auto questions = [](bool fillRecord, bool practise) {
        Child child;
        if (fillRecord) {
            // Filled before the game is played, so that already the first question is set with the
            // record in place.
            Learning& l = child.learning();
            for (const auto& row : DictionaryGame::table())
                for (int i = 0; i < 3; ++i) {
                    Answer a;
                    a.profile = l.child().id;
                    a.at = GameScene::kSomeTicks - kDay;
                    a.family = "Dictionary";
                    a.game = "DictionaryGame";
                    a.item = row[0];
                    a.answer = "?";
                    // Added directly to the record and not through report, which allows the
                    // answers to be dated a day back.
                    l.record().add(a);
                }
        }
        child.practise(practise);
        child.play("DictionaryGame");
        std::vector<std::string> asked;
        for (int q = 0; q < 12; ++q) {
            asked.push_back(child.asked());
            // Questions 0, 3, 6 and 9 are missed. Misses are part of the pattern because they are
            // what practice would react to and free play must not.
            child.answer(q % 3 != 0);
        }
        return asked;
    };
    // The baseline: free play on an empty record.
    const auto fresh = questions(false, false);
    EXPECT_EQ(questions(true, false), fresh);
    // The check can tell: practice on that record asks otherwise.
    EXPECT_NE(questions(true, true), fresh);
}

TEST(PracticePlay, TheModeAndTheItemsDueOutliveARestart) {
    Child child;
    EXPECT_FALSE(child.learning().child().practice);  // new children play free
    child.practise(true);
    child.play("DictionaryGame");
    const std::string missed = child.asked();
    child.answer(false);
    Practice& p = Practice::of(child.world());
    const auto played = p.played();
    // Asserted before the at() below, which throws when the game is not there.
    ASSERT_EQ(played.count("DictionaryGame"), 1u);
    // One question has been answered, and wrongly, so the list of due items has to be exactly that
    // one.
    EXPECT_EQ(played.at("DictionaryGame")->schedule.due(child.world().clock().ticks()),
              std::vector<std::string>{missed});
    // The mode is the child's own and outlives a restart.
    child.restart(GameScene::kSomeTicks + kHour);
    EXPECT_TRUE(child.learning().child().practice);
    // The schedule is asked for without playing the game first, so it has to come from what was
    // saved. A missed item is due at once and is therefore still due an hour later.
    EXPECT_EQ(Practice::of(child.world()).game("DictionaryGame").schedule.due(child.world().clock().ticks()),
              std::vector<std::string>{missed});
}

// ---------------------------------------------------------------- stars

TEST(Stars, ComeWithRightFirstTriesOverTime) {
    // Each threshold is tried one below and exactly on it: 9 and 10, 39 and 40, 99 and 100. The
    // last pair shows that the count stops at three stars.
    const std::pair<int, int> cases[] = {{0, 0}, {9, 0}, {10, 1}, {39, 1}, {40, 2}, {99, 2}, {100, 3}, {5000, 3}};
    for (auto [count, stars] : cases) EXPECT_EQ(Stars::forRightFirstTries(count), stars) << count;
}

TEST(TileStars, FollowTheRecordSurviveARestartAndANewStarIsCelebratedOnce) {
    Child child;
    const GameFamily* family = GameRegistry::byClass("Tenses")->family;
    // Families are numbered from 1, the tile arrays from 0.
    const size_t tile = size_t(family->number - 1);
    // Looked up anew on each call, because every restart replaces the world and with it the
    // TileStars object.
    auto stars = [&] { return child.world().find("TileStars")->get<TileStars>(); };
    // The prefix keeps items of different calls apart, so they are recorded as different items and
    // not as repeats.
    auto give = [&](int count, bool right, const std::string& prefix) {
        for (int i = 0; i < count; ++i) {
            child.learning().questionPut(0);
            child.learning().report(family->name, "Tenses", prefix + std::to_string(i), "?", right, 1);
        }
    };
    ASSERT_NE(stars(), nullptr);
    EXPECT_EQ(stars()->shown[tile], 0);
    // One short of the first star. The 20 misses that follow must not fill the gap.
    give(Stars::kRightFirstTries[0] - 1, true, "a");
    give(20, false, "b");  // misses earn nothing
    // The app is started again so that the tiles are set up from the record as it now stands.
    child.restart(GameScene::kSomeTicks + kHour);
    EXPECT_EQ(stars()->shown[tile], 0);

    // The one right first try that was missing, which brings the count exactly to the first
    // threshold.
    give(1, true, "c");
    child.restart(GameScene::kSomeTicks + 2 * kHour);
    // Throws away the sounds of the start, so the ones taken further down belong to the
    // celebration.
    child.world().takeSounds();
    EXPECT_EQ(stars()->shown[tile], 1);
    // The tile has two children of its own and one for each possible star, so the count is the
    // same however many have been earned.
    EXPECT_EQ(child.world().find("Level" + std::to_string(family->number))->children().size(), 2u + Stars::kMax);
    // Just past the delay, while the celebration is still running.
    child.app().advance(TileStars::kCelebrateAfter + 0.1);
    EXPECT_EQ(stars()->celebrating[tile], 1);
    // Adds up the other tiles: a new star in one family must not set off a celebration elsewhere.
    int others = 0;
    for (size_t i = 0; i < stars()->celebrating.size(); ++i) others += i == tile ? 0 : stars()->celebrating[i];
    EXPECT_EQ(others, 0);
    bool sounded = false;
    for (const auto& s : child.world().takeSounds()) sounded = sounded || s.clip == "audio/fx/correct";
    EXPECT_TRUE(sounded);
    child.app().advance(2);
    EXPECT_EQ(stars()->celebrating[tile], 0);  // briefly

    // Seen once: the next visit shows it without a fuss.
    child.restart(GameScene::kSomeTicks + 3 * kHour);
    child.app().advance(2);
    EXPECT_EQ(stars()->shown[tile], 1);
    // The absence of the sound is checked over the whole start, as nothing was thrown away after
    // this restart.
    for (const auto& s : child.world().takeSounds()) EXPECT_NE(s.clip, "audio/fx/correct");

    // A forgotten record takes the stars with it.
    child.learning().forgetRecord(child.learning().child().id);
    child.restart(GameScene::kSomeTicks + 4 * kHour);
    EXPECT_EQ(stars()->shown[tile], 0);
}

// ---------------------------------------------------------------- no give-aways

namespace {
// Sets up `count` questions of a game of the family being played, each at its own clock.
template <class Game>
void eachQuestion(Child& child, const std::string& className, int count, const std::function<void(Game&)>& check) {
    // The cast gives null when the game is not of the type asked for, and the ASSERT then leaves
    // only this helper. The caller goes on with whatever it had counted by then.
    auto* g = dynamic_cast<Game*>(findQuizGame(child.world(), className));
    ASSERT_NE(g, nullptr) << className;
    for (int q = 0; q < count; ++q) {
        // The tick count depends only on q, so practice and free play are set up at the same
        // moments and the results can be compared. It also sets the clock back to the starting
        // tick for q = 0.
        child.world().clock().fix(GameScene::kSomeTicks + q * 7777777LL);
        // Sets the next question up directly, without answering the one before or waiting for it
        // to end, so hundreds of questions stay quick.
        g->SetupQuestion();
        check(*g);
    }
}

struct Mode {
    bool practice;
    Child child;
    // The mode is switched before the game starts, so the first question already follows it. Each
    // Mode has a Child of its own, and no record passes between the two runs.
    Mode(bool on, const std::string& className) : practice(on) {
        child.practise(on);
        child.play(className);
    }
};
}  // namespace

TEST(NoGiveAways, InPracticeTheGapHasOneLengthWhateverTheWord) {
    for (bool practice : {false, true}) {
        Mode m(practice, "ContextClues");
        std::set<size_t> gaps, words;
        eachQuestion<ChoiceGame>(m.child, "ContextClues", 40, [&](ChoiceGame& g) {
            // Gives the question line time to be put up before it is read.
            m.child.app().advance(1.0);
            const std::string line = QuestionManager::questionLine(m.child.world())->text;
            const size_t from = line.find('_');
            ASSERT_NE(from, std::string::npos) << line;
            // Length of the run of underscores: the first other character after it minus its
            // start. In "a ____ b" that is 6 - 2 = 4. The sentence has to go on after the gap, as
            // the search would otherwise find no end.
            gaps.insert(line.find_first_not_of('_', from) - from);
            words.insert(g.content()[size_t(g.questionRow)][0].size());
        });
        // Makes sure the words drawn had several lengths; with words of one length, a constant gap
        // would prove nothing.
        ASSERT_GT(words.size(), 3u);
        if (practice) {
            // One single length, that of the fixed practice gap, so the gap tells nothing about
            // the word.
            EXPECT_EQ(gaps, std::set<size_t>{std::string(ChoiceGame::kPracticeGap).size()});
        } else {
            EXPECT_EQ(gaps, words);  // free play: one underscore a letter
        }
    }
}

TEST(NoGiveAways, InPracticeWrongSymbolsShareTheRightOnesFirstLetter) {
    for (bool practice : {false, true}) {
        Mode m(practice, "PeriodicTable");
        int sameLetter = 0, wrong = 0;
        eachQuestion<ChoiceGame>(m.child, "PeriodicTable", 200, [&](ChoiceGame& g) {
            const std::string right = g.content()[size_t(g.questionRow)][1];
            std::set<std::string> shown;
            for (int slot = 0; slot < g.settings().buttonCount(); ++slot) {
                const std::string symbol = g.content()[size_t(g.shownRows[size_t(slot)])][1];
                shown.insert(symbol);
                if (slot == g.answerSlot) continue;
                ++wrong;
                // Adds 1 when the first letters agree, so the sum is the number of wrong symbols
                // that cannot be ruled out by their first letter.
                sameLetter += symbol[0] == right[0];
            }
            EXPECT_EQ(shown.size(), size_t(g.settings().buttonCount()));  // distinct choices
            EXPECT_EQ(g.content()[size_t(g.shownRows[size_t(g.answerSlot)])][1], right);
        });
        if (practice) {
            // Written without division: more than 8 in 10 wrong symbols must share the letter in
            // practice, and below it fewer than 1 in 4 in free play.
            EXPECT_GT(sameLetter * 10, wrong * 8) << sameLetter << " of " << wrong;
        } else {
            EXPECT_LT(sameLetter * 4, wrong) << sameLetter << " of " << wrong;
        }
    }
}

TEST(NoGiveAways, InPracticeTheRightPercentageIsNotUsuallyTheSmallest) {
    for (const char* game : {"Percentage1", "Percentage2"})
        for (bool practice : {false, true}) {
            SCOPED_TRACE(std::string(game) + (practice ? " practice" : " free"));
            Mode m(practice, game);
            int smallest = 0;
            const int questions = 300;
            eachQuestion<PercentageGame>(m.child, game, questions, [&](PercentageGame& g) {
                const float right = g.answerArray[size_t(g.answerSlot)];
                // Stays true unless some wrong value is below the right one. The four values are
                // checked to be different, so there is no tie to decide.
                bool least = true;
                std::set<float> values;
                for (int slot = 0; slot < 4; ++slot) {
                    values.insert(g.answerArray[size_t(slot)]);
                    if (slot != g.answerSlot && g.answerArray[size_t(slot)] < right) least = false;
                }
                EXPECT_EQ(values.size(), 4u);
                smallest += least;
            });
            if (practice) {
                // In practice the right answer may be the smallest in fewer than 150 of the 300
                // questions, so always picking the smallest does not pay.
                EXPECT_LT(smallest * 2, questions) << smallest;
            } else if (std::string(game) == "Percentage2") {
                // Free play of Percentage2 keeps its old questions, where the right answer is the
                // smallest in more than 210 of 300. Free play of Percentage1 has no such bound
                // here.
                EXPECT_GT(smallest * 10, questions * 7) << smallest;  // the give-away it had
            }
        }
}

TEST(NoGiveAways, InPracticeWrongFactorsAreDrawnAmongTheSmallNumbersToo) {
    for (bool practice : {false, true}) {
        Mode m(practice, "Factors");
        int smallWrong = 0;
        eachQuestion<Factors>(m.child, "Factors", 200, [&](Factors& g) {
            int right = 0;
            for (int i = 0; i < Factors::kItems; ++i) {
                const int n = g.randomNum[size_t(i)];
                // The test for n > 0 comes first, so the remainder is never taken by zero; such a
                // number simply counts as no factor.
                const bool factor = n > 0 && g.number % n == 0;
                EXPECT_EQ(factor, g.answerArray[size_t(i)] == 1) << g.number << ": " << n;
                right += factor;
                // Counts the wrong numbers below 20, the ones a child could not dismiss for their
                // size alone.
                if (!factor && n < 20) ++smallWrong;
            }
            EXPECT_GE(right, 2);
        });
        // One check for both modes: in practice there must be more than 200 small wrong numbers
        // over 200 questions, above one a question on average, and in free play no more than that.
        EXPECT_EQ(smallWrong > 200, practice) << smallWrong;
    }
}

TEST(FactorsLadder, EveryStepAsksTwoOrThreeRightCirclesAndWrongOnesThatAreNoFactors) {
    Child child;
    child.practise(true);
    child.play("Factors");
    auto* g = dynamic_cast<Factors*>(findQuizGame(child.world(), "Factors"));
    ASSERT_NE(g, nullptr);
    for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
        // Two misses take the child from free play's step down to 0, then five right first
        // tries a step up each time.
        Learning& l = child.learning();
        // Step 0 is reached by misses and each later step by a run of right answers. The same
        // child goes through all steps, so they must be taken in rising order.
        const bool climb = step > 0;
        const int count = climb ? DifficultyLadder::kUpAfter : DifficultyLadder::kDownAfter;
        for (int i = 0; i < count; ++i) {
            l.questionPut(0);
            // The step is part of the item text, so answers given on different steps count as
            // different items.
            l.report("Factors", "Factors", std::to_string(step) + "-" + std::to_string(i), "?", climb, 1);
        }
        // Confirms the step before any question is judged; on a wrong step the range checks below
        // would blame the numbers.
        ASSERT_EQ(Practice::of(child.world()).step("Factors"), step);
        const auto& r = Factors::kLadder[step];
        eachQuestion<Factors>(child, "Factors", 300, [&](Factors& f) {
            ASSERT_GE(f.number, r.lo);
            ASSERT_LE(f.number, r.hi);
            std::set<int> shown;
            int right = 0;
            for (int i = 0; i < Factors::kItems; ++i) {
                const int n = f.randomNum[size_t(i)];
                // Asserted before the remainders below, which would divide by zero. A failure
                // leaves only this lambda, and the next question is still tried.
                ASSERT_GT(n, 0) << f.number;
                shown.insert(n);
                right += f.number % n == 0;
                EXPECT_EQ(f.number % n == 0, f.answerArray[size_t(i)] == 1) << f.number << ": " << n;
            }
            EXPECT_EQ(shown.size(), size_t(Factors::kItems)) << f.number;  // distinct circles
            EXPECT_TRUE(right == 2 || right == 3) << f.number;
        });
    }
}

namespace {
// Puts a practising child on `step` of `game`'s ladder the way play does: two misses take it to
// the bottom, then runs of right first tries one step up each.
void standOnStep(Child& child, const std::string& game, int step) {
    // The name passed as game also serves as the family in the reports, and the step is then read
    // back by game name. The child should already be playing, as this only adds answers to the
    // record.
    Learning& l = child.learning();
    auto answer = [&](bool right, int i) {
        l.questionPut(0);
        l.report(game, game, "ladder-" + std::to_string(step) + "-" + std::to_string(i), "?", right, 1);
    };
    // Enough misses to fall from the highest step to the lowest, so the starting step does not
    // matter. Misses beyond the bottom change nothing.
    for (int i = 0; i < DifficultyLadder::kDownAfter * (DifficultyLadder::kSteps - 1); ++i) answer(false, i);
    // The climb starts from step 0, so `step` runs of right answers end exactly on `step`; for 0
    // there are none.
    for (int up = 0; up < step; ++up)
        for (int i = 0; i < DifficultyLadder::kUpAfter; ++i) answer(true, i);
}
}  // namespace

TEST(EquationLadder, EveryStepPairsEquationsOfOneWholeValueAndAsksOnlyThatStepsRows) {
    const struct {
        const char* name;
        const EquationLadder& ladder;
    } games[] = {{"AddSubtract", AddSubtract::ladder()}, {"MultiDivision", MultiDivision::ladder()}};
    for (const auto& c : games) {
        int previousTop = 0;
        for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
            const EquationTable& table = c.ladder[size_t(step)];
            // A question shows kSlots different rows, so a smaller table could not fill it.
            ASSERT_GE(table.size(), size_t(EquationMatchGame::kSlots)) << c.name << " step " << step;
            int top = 0;
            for (const auto& row : table) {
                const auto right = EquationMatchGame::valueOf(row[0]), left = EquationMatchGame::valueOf(row[1]);
                // valueOf may give no value for a text it cannot work out. Both sides are checked
                // here because they are dereferenced next.
                ASSERT_TRUE(right && left) << c.name << ": " << row[0] << " / " << row[1];
                // The two sides of a row are shown as a pair, so they must come to the same value.
                EXPECT_EQ(*right, *left) << c.name << ": " << row[0] << " / " << row[1];
                EXPECT_GE(*right, 0) << row[0];
                top = std::max(top, *right);
            }
            EXPECT_GT(top, previousTop) << c.name << " step " << step << " is no harder than the one below";
            previousTop = top;

            // A new child for each step, so the answers that led to one step do not count towards
            // the next.
            Child child;
            child.practise(true);
            child.play(c.name);
            standOnStep(child, c.name, step);
            ASSERT_EQ(Practice::of(child.world()).step(c.name), step);
            std::set<int> seen;
            eachQuestion<EquationMatchGame>(child, c.name, 200, [&](EquationMatchGame& g) {
                // The game must have taken this step's table as a whole. The row numbers collected
                // below are only meaningful against that table.
                ASSERT_EQ(g.Equation, table) << c.name << " step " << step;
                const std::set<int> rows(g.selectEquation.begin(), g.selectEquation.end());
                // A set as large as the number of slots means that no row was drawn twice for one
                // question.
                EXPECT_EQ(rows.size(), size_t(EquationMatchGame::kSlots));
                seen.insert(rows.begin(), rows.end());
            });
            // Over 200 questions the rows seen must add up to the whole table, so no row is left
            // out of the draw.
            EXPECT_EQ(seen.size(), table.size()) << c.name << " step " << step << ": every row comes up";
        }
    }
}

TEST(PercentageLadder, EveryStepAsksAWholeAnswerAmongFourDifferentWholeNumbers) {
    for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
        const auto& table = PercentageContent::kLadder1[size_t(step)];
        for (size_t a = 0; a < table.percent.size(); ++a) {
            // percent holds the same number as a fraction, for the calculation, and smallNum the
            // one shown: 0.25 goes with 25.
            EXPECT_FLOAT_EQ(table.percent[a] * 100.0f, table.smallNum[a]) << "step " << step;
            // Each percent is tried with each base, since any pair may be drawn. The product has
            // to divide by 100: 25 * 40 = 1000 passes, while 25 * 50 = 1250 would ask for 12.5.
            for (float base : table.bigNum)
                EXPECT_EQ(std::lround(table.smallNum[a]) * std::lround(base) % 100, 0) << table.smallNum[a] << "% of " << base;
        }
        Child child;
        child.practise(true);
        child.play("Percentage1");
        standOnStep(child, "Percentage1", step);
        ASSERT_EQ(Practice::of(child.world()).step("Percentage1"), step);
        eachQuestion<Percentage1>(child, "Percentage1", 300, [&](Percentage1& g) {
            ASSERT_EQ(g.smallnum, table.smallNum) << "step " << step;
            ASSERT_EQ(g.bignum, table.bigNum) << "step " << step;
            const std::string asked = std::to_string(std::lround(g.smallnum[size_t(g.askedPercent)])) + "% of " +
                                      std::to_string(std::lround(g.bignum[size_t(g.askedBase)]));
            // Multiplied first and divided last, in integers, so the check above guarantees an
            // exact result.
            const long right = std::lround(g.smallnum[size_t(g.askedPercent)]) * std::lround(g.bignum[size_t(g.askedBase)]) / 100;
            EXPECT_EQ(std::lround(g.answerArray[size_t(g.answerSlot)]), right) << asked;
            std::set<long> shown;
            for (float v : g.answerArray) {
                // The answers are floats and may be off by a rounding, but each must be close
                // enough to a whole number that the label shows no other value.
                EXPECT_LT(std::abs(v - float(std::lround(v))), 0.01f) << asked << ": " << v;
                // Compared after rounding, because two floats that differ slightly could still
                // read the same on the buttons.
                shown.insert(std::lround(v));
            }
            EXPECT_EQ(shown.size(), 4u) << asked;
        });
    }
}

TEST(PercentageLadder, EveryStepAsksAWholePercentageAmongFourDifferentOnes) {
    for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
        const auto& table = PercentageContent::kLadder2[size_t(step)];
        for (size_t r = 0; r < table.part.size(); ++r) {
            const long part = std::lround(table.part[r]), whole = std::lround(table.whole[r]);
            EXPECT_GT(part, 0);
            EXPECT_LE(part, whole);
            // The remainder is zero exactly when the percentage is whole: 16 of 800 gives 1600 %
            // 800 = 0, hence 2%. The multiplication is done first.
            EXPECT_EQ(part * 100 % whole, 0) << part << " of " << whole << " at step " << step;
        }
        Child child;
        child.practise(true);
        child.play("Percentage2");
        standOnStep(child, "Percentage2", step);
        ASSERT_EQ(Practice::of(child.world()).step("Percentage2"), step);
        std::set<int> rows;
        eachQuestion<Percentage2>(child, "Percentage2", 300, [&](Percentage2& g) {
            ASSERT_EQ(g.smallNumArray, table.part) << "step " << step;
            ASSERT_EQ(g.largeNumArray, table.whole) << "step " << step;
            rows.insert(g.askedRow);
            // The asked row is looked up in the step's own tables, which the two assertions above
            // have shown to be the ones in use.
            const long right = std::lround(table.part[size_t(g.askedRow)]) * 100 / std::lround(table.whole[size_t(g.askedRow)]);
            EXPECT_EQ(std::lround(g.answerArray[size_t(g.answerSlot)]), right);
            std::set<long> tenths;
            for (float v : g.answerArray) {
                EXPECT_GT(v, 0);
                EXPECT_LE(v, 100.0f);
                // Values are compared in tenths, because the buttons show at most one decimal:
                // 12.5 and 12.54 would read the same and must count as one.
                tenths.insert(std::lround(v * 10));
            }
            EXPECT_EQ(tenths.size(), 4u) << "row " << g.askedRow << " at step " << step;
        });
        // Each row of the step has to be asked at least once in 300 questions.
        EXPECT_EQ(rows.size(), table.part.size()) << "step " << step << ": every row comes up";
    }
}

TEST(MultiplicationLadder, EveryStepShowsFiveDifferentColumnsAndProductsThatFitTheKeypad) {
    int previousTop = 0;
    for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
        const auto& r = Multiplication::kLadder[step];
        Child child;
        child.practise(true);
        child.play("Multiplication");
        standOnStep(child, "Multiplication", step);
        ASSERT_EQ(Practice::of(child.world()).step("Multiplication"), step);
        int top = 0;
        eachQuestion<Multiplication>(child, "Multiplication", 300, [&](Multiplication& g) {
            // The set drops repeats, so its size shows that no column number occurs twice.
            const std::set<int> columns(g.topNum.begin(), g.topNum.end());
            EXPECT_EQ(columns.size(), size_t(Multiplication::kColumns));
            for (int n : g.topNum) {
                ASSERT_GE(n, r.lo) << "step " << step;
                ASSERT_LE(n, r.hi) << "step " << step;
            }
            for (int i = 0; i < Multiplication::kBoxes; ++i) {
                const int product = g.answerNum[size_t(i)];
                // Boxes are counted row by row: the quotient picks the row's factor and the
                // remainder the column's. With five columns, box 7 is botNum[1] * topNum[2].
                EXPECT_EQ(product, g.botNum[size_t(i / Multiplication::kColumns)] * g.topNum[size_t(i % Multiplication::kColumns)]);
                EXPECT_LT(std::to_string(product).size(), size_t(KeypadGame::kMaxDigits));
                // The largest product met on this step; the check after the questions wants it
                // above that of the step below.
                top = std::max(top, product);
            }
        });
        EXPECT_GT(top, previousTop) << "step " << step << " is no harder than the one below";
        previousTop = top;
    }
}

TEST(OddEvenLadder, EveryStepShowsFiveDifferentNumbersOfWhichTheThreeAskedHaveTheParity) {
    for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
        const auto& r = OddEven::kLadder[step];
        Child child;
        child.practise(true);
        child.play("OddEven");
        standOnStep(child, "OddEven", step);
        ASSERT_EQ(Practice::of(child.world()).step("OddEven"), step);
        eachQuestion<OddEven>(child, "OddEven", 300, [&](OddEven& g) {
            const std::set<int> shown(g.nonOddEven.begin(), g.nonOddEven.end());
            EXPECT_EQ(shown.size(), size_t(OddEven::kItems));
            int right = 0;
            for (int i = 0; i < OddEven::kItems; ++i) {
                const int n = g.nonOddEven[size_t(i)];
                ASSERT_GE(n, r.lo) << "step " << step;
                ASSERT_LE(n, r.hi) << "step " << step;
                // A number must be marked 1 exactly when its parity is the asked one. With askOdd
                // false, an even n makes both sides of the first comparison false, so it counts as
                // right.
                EXPECT_EQ((n % 2 == 1) == g.askOdd, g.answerArray[size_t(i)] == 1) << n;
                right += g.answerArray[size_t(i)];
            }
            // Three of the numbers on every question, on each step, so the count itself does not
            // hint at which ones are right.
            EXPECT_EQ(right, 3);
        });
    }
}

TEST(SmallOddEvenLadder, EveryStepShowsFiveDifferentNumbersAndOneRightButton) {
    for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
        const auto& r = SmallOddEvenContent::kLadder[size_t(step)];
        Child child;
        child.practise(true);
        child.play("SmallOddEven");
        standOnStep(child, "SmallOddEven", step);
        ASSERT_EQ(Practice::of(child.world()).step("SmallOddEven"), step);
        eachQuestion<SmallOddEven>(child, "SmallOddEven", 300, [&](SmallOddEven& g) {
            const std::set<int> shown(g.nonOddEven.begin(), g.nonOddEven.end());
            EXPECT_EQ(shown.size(), g.nonOddEven.size());
            // The one right button is the smallest (or biggest) shown number of the asked parity.
            int want = -1;
            for (int n : g.nonOddEven) {
                ASSERT_GE(n, r.lo) << "step " << step;
                ASSERT_LE(n, r.hi) << "step " << step;
                // Works out the answer independently of the game. -1 stands for none found yet, so
                // the first number of the asked parity is taken as it is. For 3, 8, 5, 12, 7 and
                // the biggest odd one, want goes 3, 5, 7.
                if ((n % 2 == 1) == g.askOdd && (want < 0 || (g.askBiggest ? n > want : n < want))) want = n;
            }
            int right = 0;
            for (size_t i = 0; i < g.nonOddEven.size(); ++i)
                if (g.answerArray[i] == 1) {
                    ++right;
                    // The marked number is compared by value with the one worked out above, and
                    // the count after the loop makes sure that exactly one is marked.
                    EXPECT_EQ(g.nonOddEven[i], want);
                }
            EXPECT_EQ(right, 1);
        });
    }
}

TEST(InDecreaseLadder, EveryStepAsksFiveDifferentNumbersInTheAskedOrder) {
    for (int step = 0; step < DifficultyLadder::kSteps; ++step) {
        const auto& r = InDecrease::kLadder[step];
        Child child;
        child.practise(true);
        child.play("InDecrease");
        standOnStep(child, "InDecrease", step);
        ASSERT_EQ(Practice::of(child.world()).step("InDecrease"), step);
        eachQuestion<InDecrease>(child, "InDecrease", 300, [&](InDecrease& g) {
            for (int i = 0; i < InDecrease::kItems; ++i) {
                const int n = g.getNum[size_t(i)];
                ASSERT_GE(n, r.lo) << "step " << step;
                ASSERT_LE(n, r.hi) << "step " << step;
                // The first number has nothing before it to compare with; its range has been
                // checked by now.
                if (i == 0) continue;
                // Strictly in the asked order, so the five differ and one order is right.
                const int before = g.getNum[size_t(i - 1)];
                EXPECT_NE(n, before);
                // Comparing neighbours is enough, as an order that holds between each pair holds
                // for the whole row. When the numbers should rise, decreasing is false and n <
                // before must be false too.
                EXPECT_EQ(g.decreasing, n < before) << n << " after " << before;
            }
        });
    }
}
