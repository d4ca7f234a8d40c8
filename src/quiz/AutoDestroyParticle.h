#pragma once
#include "engine/core/Component.h"

// Removes its object one second after it was made.
class AutoDestroyParticle : public Component {
public:
    COMPONENT_NAME(AutoDestroyParticle)
    void awake() override;

private:
    Routine destroyLater();
};
