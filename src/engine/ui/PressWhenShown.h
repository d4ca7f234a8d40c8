#pragma once
#include "engine/core/Component.h"

// Presses a screen button for the player as soon as a child could press it: shown, not faded out,
// not under a pop-up. The command line opens a panel this way, through the panel's own button, so
// what opens is exactly what a tap opens. Goes with its object once it has pressed.
class PressWhenShown : public Component {
public:
    COMPONENT_NAME(PressWhenShown)
    explicit PressWhenShown(Ref<GameObject> button) : target(std::move(button)) {}
    void start() override;
    void update(float dt) override;
    void dump(nlohmann::json& out) const override;

    Ref<GameObject> target;
    bool pressed = false;

private:
    bool pressNow();
    bool finished_ = false;
};
