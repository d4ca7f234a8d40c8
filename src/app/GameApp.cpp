#include "app/GameApp.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/KeyValueFile.h"
#include "engine/SaveStore.h"
#include "engine/StoredSettings.h"
#include "app/TouchChangeScene.h"
#include "scenes/Scenes.h"

GameApp::GameApp(const Options& options) {
    if (!options.dataDir.empty()) DataFolder::set(options.dataDir);
    StoredSettings::reload();
    SaveStore::reload();
    if (options.clockTicks) Clock::fix(*options.clockTicks);
}

void GameApp::start() {
    Scenes::registerAll(world_);
    world_.loadSceneNow("LevelScreen");
    world_.frame(0);  // the first frame starts the scene's components before any input
}

void GameApp::advance(double seconds) {
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) world_.frame(kFrame);
}

bool GameApp::chooseLevel(int level) {
    auto* nav = world_.findComponent<TouchChangeScene>();
    if (!nav || world_.sceneName() != "LevelScreen") return false;
    nav->gameSelect(level);
    return true;
}
