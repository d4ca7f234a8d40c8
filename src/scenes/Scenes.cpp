/*
 * Ties each scene name to the function that builds it, then registers the shared prefabs alongside
 * them.
 */
#include "scenes/Scenes.h"

#include "app/Names.h"
#include "engine/core/World.h"

void Scenes::registerAll(World& world) {
    world.registerScene(SceneName::LevelScreen, buildLevelScreen);
    world.registerScene(SceneName::InGame, buildInGame);
    world.registerScene(SceneName::FeedingScene, buildFeedingScene);
    world.registerScene(SceneName::TempScene, buildTempScene);
    registerTemplates(world);
}
