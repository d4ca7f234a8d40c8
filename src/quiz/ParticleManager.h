#pragma once
#include <string>

#include "engine/Component.h"

// Plays the "blast" burst where a question was answered right.
class ParticleManager : public Component {
public:
    COMPONENT_NAME(ParticleManager)
    static void playParticle(const std::string& fxName, Vec2 position);
    static inline Ref<GameObject> particle1, particle2, particle3, particle4;
};
