#include "quiz/ScoreManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"

// Goes with the game scene, so the next visit counts afresh.
ScoreManager* ScoreManager::Instance(World& world) { return SingleInstance<ScoreManager>::in(world); }

void ScoreManager::awake() {
    if (!SingleInstance<ScoreManager>::claim(this, Keep::WithScene)) return;
    questionNumber = 0;
}

void ScoreManager::dump(nlohmann::json& out) const { out = {{"questionNumber", questionNumber}}; }
