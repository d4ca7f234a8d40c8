#include "app/GameApp.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "app/Names.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/PressWhenShown.h"
#include "app/TouchChangeScene.h"
#include "learning/Learning.h"
#include "promo/CanvasCrossPromo.h"
#include "scenes/Scenes.h"

GameApp::GameApp(const Options& options) {
    if (!options.dataDir.empty()) DataFolder::set(options.dataDir);
    StoredSettings::reload();
    SaveStore::reload();
    if (options.clockTicks) world_.clock().fix(*options.clockTicks);
    Learning::of(world_).open();
}

void GameApp::start() {
    Scenes::registerAll(world_);
    Scenes::addTurnScreen(world_);
    world_.loadSceneNow(SceneName::LevelScreen);
    world_.frame(0);  // the first frame starts the scene's components before any input
}

void GameApp::advance(double seconds) {
    // Virtual time runs far faster than a download: before each frame, running downloads and
    // picture decodes get wall-clock time to finish, so a headless session sees the network answer
    // as a player would (one still running after the budget just carries on in the frames after).
    auto budgetEnd = std::chrono::steady_clock::now() + std::chrono::seconds(kDownloadBudgetSeconds);
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) {
        while ((world_.downloads().running() > 0 || PictureDecoder::pending() > 0) &&
               std::chrono::steady_clock::now() < budgetEnd) {
            world_.downloads().pump();
            if (world_.downloads().running() > 0 || PictureDecoder::pending() > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        world_.frame(kFrame);
    }
}

bool GameApp::chooseScene(const std::string& scene) {
    auto* nav = world_.findComponent<TouchChangeScene>();
    if (!nav || world_.sceneName() != SceneName::LevelScreen || scene != SceneName::FeedingScene) return false;
    nav->sceneSelect(scene);
    return true;
}

bool GameApp::openPanel(const std::string& panel) {
    auto* promo = world_.findComponent<CanvasCrossPromo>();
    if (!promo || world_.sceneName() != SceneName::LevelScreen || panel != kPromoPanel) return false;
    world_.create("Open " + panel)->add<PressWhenShown>(promo->btnReady);
    return true;
}

bool GameApp::chooseLevel(int level) {
    auto* nav = world_.findComponent<TouchChangeScene>();
    if (!nav || world_.sceneName() != SceneName::LevelScreen) return false;
    nav->gameSelect(level);
    return true;
}
