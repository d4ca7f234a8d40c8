/*
 * Switches between named states and reports the current one as JSON.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

void Animator::play(const std::string& state) {
    // An empty state list accepts any name.
    if (!states.empty() && std::find(states.begin(), states.end(), state) == states.end()) {
        Log::line("no animation state " + state);
        return;
    }
    state_ = state;
    // Playing the current state again restarts it from 0.
    stateTime = 0;
}

void Animator::dump(nlohmann::json& out) const {
    out = {{"state", state_}, {"rig", rig}, {"states", states}, {"stateTime", stateTime}};
}
