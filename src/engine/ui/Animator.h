#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Named animation states. The look of each state is procedural and belongs to the drawing side
// (`rig` says which figure this is); the world keeps the state and how long it has run.
class Animator : public Component {
public:
    COMPONENT_NAME(Animator)
    Animator() = default;
    Animator(std::string figure, std::vector<std::string> stateNames)
        : rig(std::move(figure)), states(std::move(stateNames)) {}
    void dump(nlohmann::json& out) const override;
    void update(float dt) override { stateTime += dt; }

    // Unknown state names are ignored (and logged), as a missing animation would be.
    void play(const std::string& state);
    const std::string& state() const { return state_; }

    std::string rig;
    std::vector<std::string> states;
    float stateTime = 0;

private:
    std::string state_;
};
