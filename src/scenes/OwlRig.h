#pragma once
#include "engine/core/Component.h"

class Animator;

// Moves the companion owl's head for its animator states: a gentle bob when idle, a nod for
// "Yes" and a head shake for "No", each back to idle when done.
class OwlRig : public Component {
public:
    COMPONENT_NAME(OwlRig)
    void start() override;
    void update(float dt) override;

    Ref<GameObject> head, body;
    static constexpr float kGestureSeconds = 1.2f;
    static constexpr float kIdleBobEvery = 5.0f;

private:
    Animator* animator_ = nullptr;
    Vec2 headHome_, bodyHome_;
    float idleTime_ = 0;
};
