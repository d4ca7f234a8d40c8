// The names the game's parts meet by: a lookup the game needs finds its object in the scenes the
// game makes, and a miss is kept where a test can see it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GameScene.h"
#include "app/Names.h"
#include "engine/core/World.h"
#include "quiz/GameRegistry.h"
#include "quiz/QuizGame.h"

TEST(Names, ANeededLookupFindsItsObjectOrKeepsTheNameItMissedInItsWorld) {
    World w, other;
    GameObject* manager = nullptr;
    {
        World::BuildScope scope(w);
        manager = w.create(Obj::GameManager);
    }
    EXPECT_EQ(Names::need(w, Obj::GameManager), manager);
    EXPECT_TRUE(Names::missed(w).empty());
    EXPECT_EQ(Names::need(w, Obj::MusicManager), nullptr);
    EXPECT_EQ(Names::need(w, Obj::MusicManager), nullptr);
    EXPECT_EQ(Names::missed(w), std::set<std::string>{"MusicManager"});
    EXPECT_TRUE(Names::missed(other).empty());
}

// The whole road a child takes: the level screen, every game's questions, back, the feeding scene
// and its happy ending. Every object some part needs on the way is there.
TEST(Names, EveryObjectTheGameNeedsIsInTheScenesItMakes) {
    GameScene s;
    s.advance(0.5);
    s.startLevel(0);
    for (const MiniGame& row : GameRegistry::games()) {
        SCOPED_TRACE(row.className);
        QuizGame* game = findQuizGame(s.world(), row.className);
        ASSERT_NE(game, nullptr);
        game->SetupQuestion();
        s.advance(0.5);  // its answer objects start and look up the game
    }
    s.world().loadSceneNow(SceneName::LevelScreen);
    s.advance(2.5);
    s.world().loadSceneNow(SceneName::FeedingScene);
    s.advance(0.5);
    s.world().loadSceneNow(SceneName::TempScene);
    s.advance(0.5);
    EXPECT_EQ(Names::missed(s.world()), std::set<std::string>{});
}
