#include "quiz/ScoreManager.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"

void ScoreManager::awake() {
    if (!_instance) {
        _instance = this;
    } else if (_instance != this) {
        world().destroy(gameObject());
    }
    questionNumber = 0;
}

void ScoreManager::onDestroy() {
    if (_instance == this) _instance = nullptr;  // the next visit of the game scene counts afresh
}

void ScoreManager::dump(nlohmann::json& out) const { out = {{"questionNumber", questionNumber}}; }
