// The game registry: one row per mini-game, read by the question flow, the input components, the
// level screen and the titles.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "GameScene.h"
#include "engine/Text.h"
#include "quiz/GameRegistry.h"
#include "quiz/NewTouch.h"
#include "quiz/QuestionManager.h"
#include "quiz/QuizGame.h"

namespace {
std::string capitals(std::string s) {
    // The cast matters because toupper is undefined for a negative char, which a byte above 127
    // can be where char is signed.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

TEST(GameRegistry, EveryGameOfTheSceneHasOneRowAndEveryRowItsGame) {
    GameScene s;
    s.startLevel(6);
    std::set<std::string> onManager, classes, keys;
    // The scene's side of the comparison comes from the live GameManager, so a game counts only if
    // its component is really there and is a QuizGame.
    for (auto& c : s.find("GameManager")->components())
        if (dynamic_cast<QuizGame*>(c.get())) onManager.insert(c->typeName());
    for (const MiniGame& g : GameRegistry::games()) {
        classes.insert(g.className);
        keys.insert(g.key);
        // This has to be an ASSERT, since the next line reads through the pointer.
        ASSERT_NE(g.family, nullptr) << g.className;
        EXPECT_EQ(GameRegistry::family(g.family->number), g.family) << g.className;
        EXPECT_EQ(GameRegistry::byKey(g.key), &g);
        EXPECT_EQ(GameRegistry::byClass(g.className), &g);
    }
    // Comparing the whole sets catches both faults at once: a component with no row, and a row
    // whose class is not on the manager.
    EXPECT_EQ(classes, onManager);
    // A set drops duplicates, so two rows with the same key would make it smaller than the table.
    EXPECT_EQ(keys.size(), GameRegistry::games().size()) << "a key routes to one game";
    EXPECT_EQ(NewTouch::routeFor("nosuchgame"), nullptr);
    for (int n = 1; n <= GameRegistry::familyCount(); ++n) EXPECT_FALSE(GameRegistry::gamesOf(n).empty()) << n;
}

TEST(GameRegistry, LevelsAreTheFamiliesAndPlayAllOnEitherSide) {
    EXPECT_EQ(GameRegistry::familyCount(), 15);
    // The range runs two past each end: -2, -1, 17 and 18 are no levels, 0 and 16 both play all,
    // and 1 to 15 are the families.
    for (int level = -2; level <= 18; ++level) {
        EXPECT_EQ(GameRegistry::isLevel(level), level >= 0 && level <= 16) << level;
        EXPECT_EQ(GameRegistry::isPlayAll(level), level == 0 || level == 16) << level;
    }
}

// One name for each family: on its tile, and in capitals as the title of each of its games.
TEST(GameRegistry, EachFamilysNameIsOnItsTileAndIsTheTitleOfEachOfItsGames) {
    for (int n = 1; n <= GameRegistry::familyCount(); ++n) {
        const GameFamily& family = *GameRegistry::family(n);
        SCOPED_TRACE(family.name);
        GameScene s;
        GameObject* tile = s.find("Level" + std::to_string(n));
        ASSERT_NE(tile, nullptr);
        std::string label;
        for (GameObject* child : tile->children())
            if (auto* t = child->get<Text>()) label = t->text;
        EXPECT_EQ(label, family.name);

        s.startLevel(n);
        for (const MiniGame* g : GameRegistry::gamesOf(n)) {
            SCOPED_TRACE(g->className);
            QuizGame* game = findQuizGame(s.world(), g->className);
            ASSERT_NE(game, nullptr);
            // A question may already be up from startLevel or from the previous game in this loop;
            // it is removed so that only this game's own is in the scene.
            if (GameObject* other = s.find("groupObject")) s.world().destroy(other);
            // The games of a family share one title, so without clearing it a game that set none
            // would pass on the text left by the one before.
            QuestionManager::titleLine(s.world())->text.clear();
            game->SetupQuestion();
            s.advance(0.05);
            EXPECT_EQ(QuestionManager::titleLine(s.world())->text, capitals(family.name));
        }
    }
}
