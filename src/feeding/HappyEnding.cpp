#include "feeding/HappyEnding.h"

#include <nlohmann/json.hpp>

#include "app/Names.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

void HappyEnding::start() {
    if (auto* cheer = get<AudioSource>()) cheer->play();
    startRoutine(backHome());
}

Routine HappyEnding::backHome() {
    co_await wait(kStaySeconds);
    leave();
}

void HappyEnding::leave() {
    if (leaving_) return;  // a tap and the timer in the same frame load it once
    leaving_ = true;
    world().loadScene(SceneName::LevelScreen);
}

void HappyEnding::dump(nlohmann::json& out) const { out = {{"leaving", leaving_}}; }
