#pragma once
#include <string>

#include "engine/ui/Color.h"
#include "engine/core/Component.h"

// A one-shot burst of particles flying out from the object's position and fading.
class ParticleBurst : public Component {
public:
    COMPONENT_NAME(ParticleBurst)
    void dump(nlohmann::json& out) const override;
    void awake() override;
    void update(float dt) override { elapsed += dt; }

    std::string image = "images/blast";
    int count = 24;
    float lifetime = 0.9f;
    float speed = 3.0f;      // world units a second
    float particleSize = 0.35f;
    Color color{255, 220, 80, 255};
    int order = 0;           // sorting order of the burst's renderer
    unsigned seed = 0;       // fixes the directions
    float elapsed = 0;
};
