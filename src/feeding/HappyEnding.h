#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The short ending after the pet has eaten and drunk: a cheer on its object's audio source, a few
// seconds, then the level screen comes back by itself, or sooner at a tap.
class HappyEnding : public Component {
public:
    COMPONENT_NAME(HappyEnding)
    void start() override;
    void dump(nlohmann::json& out) const override;
    void leave();

    static constexpr float kStaySeconds = 4.0f;

private:
    Routine backHome();
    bool leaving_ = false;
};
