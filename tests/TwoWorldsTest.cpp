// Two worlds side by side: each has its own clock, random draws and downloads, so what runs in
// one never moves, draws from or finishes anything of the other.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/downloads/Download.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "quiz/GameDecider.h"
#include "quiz/QuestionManager.h"

namespace {
constexpr int64_t kTicks = GameScene::kSomeTicks;
constexpr int64_t kTicksPerSecond = 10'000'000;

std::string fileUrl(const std::string& name, const std::string& content) {
    std::string path = freshDataDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return "file://" + path;
}

std::vector<int> draws(Random& random, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(random.range(0, 1'000'000));
    return out;
}
}  // namespace

TEST(TwoWorlds, EachFixedClockMovesOnlyWithItsOwnFrames) {
    World a, b;
    a.clock().fix(kTicks);
    b.clock().fix(kTicks);
    for (int i = 0; i < 60; ++i) {
        a.frame(1.0 / 60);
        b.frame(1.0 / 60);
    }
    for (int i = 0; i < 60; ++i) a.frame(1.0 / 60);
    EXPECT_NEAR(double(a.clock().ticks() - kTicks), 2.0 * kTicksPerSecond, 2);
    EXPECT_NEAR(double(b.clock().ticks() - kTicks), 1.0 * kTicksPerSecond, 2);

    // One world on the system clock leaves the other fixed.
    b.clock().useSystemTime();
    EXPECT_TRUE(a.clock().isFixed());
    EXPECT_FALSE(b.clock().isFixed());
}

TEST(TwoWorlds, DrawsInOneWorldLeaveTheOthersSequenceAlone) {
    World a, b, alone;
    for (World* w : {&a, &b, &alone}) w->random().seed(7);
    std::vector<int> interleaved;
    for (int i = 0; i < 20; ++i) {
        interleaved.push_back(a.random().range(0, 1'000'000));
        b.random().range(0, 1'000'000);
        b.random().value01();
    }
    EXPECT_EQ(interleaved, draws(alone.random(), 20));

    // Reseeding from the clock reads the world's own clock.
    a.clock().fix(kTicks);
    b.clock().fix(kTicks + 12345);
    alone.clock().fix(kTicks);
    a.random().seedFromClock();
    b.random().seedFromClock();
    alone.random().seedFromClock();
    std::vector<int> fromA = draws(a.random(), 5);
    EXPECT_EQ(fromA, draws(alone.random(), 5));
    EXPECT_NE(fromA, draws(b.random(), 5));
}

TEST(TwoWorlds, ADownloadMovesOnOnlyInTheWorldThatStartedIt) {
    World a, b;
    auto d = a.downloads().get(fileUrl("owl.txt", "hoot"));
    EXPECT_EQ(a.downloads().running(), 1u);
    EXPECT_EQ(b.downloads().running(), 0u);
    for (int i = 0; i < 5; ++i) b.frame(1.0 / 60);
    EXPECT_FALSE(d->done()) << "the other world's frames do not read it";
    a.frame(1.0 / 60);
    ASSERT_TRUE(d->done());
    EXPECT_EQ(d->text(), "hoot");
    EXPECT_EQ(a.downloads().running(), 0u);
}

TEST(TwoWorlds, ADownloadStillRunningWhenItsWorldGoesEndsCancelled) {
    std::shared_ptr<Download> kept;
    World other;
    auto theirs = other.downloads().get(fileUrl("other.txt", "still here"));
    {
        World going;
        kept = going.downloads().get(fileUrl("owl.txt", "hoot"));
    }
    ASSERT_TRUE(kept->done());
    EXPECT_EQ(kept->error(), "cancelled");
    EXPECT_TRUE(kept->bytes().empty());
    kept.reset();  // letting go afterwards touches nothing of the world that went

    other.frame(1.0 / 60);
    ASSERT_TRUE(theirs->done());
    EXPECT_EQ(theirs->text(), "still here");
}

// Two game worlds on the same clock ask the same questions, whichever runs first and however much
// the other has run meanwhile.
TEST(TwoWorlds, GameWorldsOnTheSameClockAskTheSameQuestionOneAfterTheOther) {
    struct Asked {
        int family = -1;
        std::string question;
        bool operator==(const Asked&) const = default;
    };
    auto asked = [](GameScene& s) {
        Asked out;
        if (auto* decider = s.component<GameDecider>("GameManager")) out.family = decider->randomGame;
        if (Text* line = QuestionManager::questionLine(s.world())) out.question = line->text;
        return out;
    };
    GameScene first, second;
    first.startLevel(0);  // play all: the family, the game and its question all drawn
    const Asked fromFirst = asked(first);
    first.advance(3);
    second.startLevel(0);
    const Asked fromSecond = asked(second);
    GameScene alone;
    alone.startLevel(0);
    ASSERT_FALSE(fromFirst.question.empty());
    EXPECT_EQ(fromFirst, fromSecond);
    EXPECT_EQ(fromFirst, asked(alone));
}
