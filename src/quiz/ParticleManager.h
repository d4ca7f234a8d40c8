#pragma once
#include <string>

#include "engine/core/Component.h"

// Plays the "blast" burst where a question was answered right.
class ParticleManager : public Component {
public:
    COMPONENT_NAME(ParticleManager)
    static void playParticle(World& world, const std::string& fxName, Vec2 position);

    // The bursts of one world; particle1 is the newest.
    struct Bursts {
        Ref<GameObject> particle1, particle2, particle3, particle4;
    };
    static Bursts& bursts(World& world);
};
