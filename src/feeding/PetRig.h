#pragma once
#include "engine/core/Component.h"

class Animator;

// Moves the pet owl for its animator states: "Idle02" a bob now and then, "Munch" chewing with
// the beak going open and shut, "Drink" gulps with the eyes shut, each back to "Idle02" when done;
// "Happy" (the ending) hops with a smile until the scene goes.
class PetRig : public Component {
public:
    COMPONENT_NAME(PetRig)
    void start() override;
    void update(float dt) override;

    Ref<GameObject> head, body;
    static constexpr float kMunchSeconds = 1.6f;
    static constexpr float kDrinkSeconds = 2.4f;
    static constexpr float kIdleBobEvery = 4.0f;

private:
    void showFace(const char* image);
    Animator* animator_ = nullptr;
    Vec2 headHome_, bodyHome_;
    float idleTime_ = 0;
};
