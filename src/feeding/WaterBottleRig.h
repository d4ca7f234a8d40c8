#pragma once
#include "engine/core/Component.h"

class Animator;

// The water bottle's states: "waterIdle" stands still; "waterAnim" wiggles it and makes the glow
// behind it pulse, so a child sees it wants to be used.
class WaterBottleRig : public Component {
public:
    COMPONENT_NAME(WaterBottleRig)
    void start() override;
    void update(float dt) override;

    Ref<GameObject> glow;

private:
    Animator* animator_ = nullptr;
};
