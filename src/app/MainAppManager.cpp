#include "app/MainAppManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"

MainAppManager* MainAppManager::Instance(World& world) { return SingleInstance<MainAppManager>::in(world); }

void MainAppManager::awake() {
    // A scene loaded again brings a second copy; the first one and its level stay.
    if (!SingleInstance<MainAppManager>::claim(this, Keep::AcrossScenes)) return;
    levelNumber = 0;
}

void MainAppManager::dump(nlohmann::json& out) const { out = {{"levelNumber", levelNumber}}; }
