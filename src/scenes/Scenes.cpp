/*
 * Ties each scene's name to the function that builds it, then registers the templates in the same
 * world.
 */
#include "scenes/Scenes.h"

#include "engine/World.h"

void Scenes::registerAll(World& world) {
    world.registerScene("LevelScreen", buildLevelScreen);
    world.registerScene("InGame", buildInGame);
    world.registerScene("FeedingScene", buildFeedingScene);
    world.registerScene("TempScene", buildTempScene);
    registerTemplates(world);
}
