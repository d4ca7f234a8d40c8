#pragma once
#include "engine/core/Component.h"

// Makes a box's "glowing" animator state visible: its picture breathes in and out while the
// state lasts, and is back at its own size in any other state.
class BoxGlow : public Component {
public:
    COMPONENT_NAME(BoxGlow)
    void awake() override;
    void update(float dt) override;

    static constexpr float kGrowth = 0.12f;   // largest extra size, a fraction of its own
    static constexpr float kPeriod = 0.9f;    // seconds per breath

private:
    Vec2 ownSize_{1, 1};
    bool hasSize_ = false;
};
