/*
 * Polls the platform for failed links each update and shows the line while a countdown runs.
 */
#include "parent/LinkNotice.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/core/World.h"

void LinkNotice::start() {
    Platform::takeFailedLinks();  // from an earlier screen: said there, or never seen
    if (auto* l = line.get()) l->setActive(false);
}

void LinkNotice::update(float dt) {
    // Another failure restarts the full time instead of adding to it.
    if (Platform::takeFailedLinks() > 0) left_ = showSeconds;
    else if (left_ > 0) left_ -= dt;
    // Touches the line only when its state has to change.
    if (auto* l = line.get(); l && l->activeSelf() != (left_ > 0)) l->setActive(left_ > 0);
}

void LinkNotice::dump(nlohmann::json& out) const { out = {{"shown", line && line->activeSelf()}, {"left", left_}}; }
