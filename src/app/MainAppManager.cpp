#include "app/MainAppManager.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"

void MainAppManager::awake() {
    if (!_instance) {
        _instance = this;
        world().keepAcrossScenes(gameObject());
    } else if (_instance != this) {
        // A scene loaded again brings a second copy; the first one and its level stay.
        world().destroy(gameObject());
    }
    levelNumber = 0;
}

void MainAppManager::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void MainAppManager::dump(nlohmann::json& out) const { out = {{"levelNumber", levelNumber}}; }
