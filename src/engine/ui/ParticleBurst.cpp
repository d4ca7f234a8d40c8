#include "engine/ui/ParticleBurst.h"

#include <nlohmann/json.hpp>

void ParticleBurst::awake() {
    static unsigned next = 1;
    if (seed == 0) seed = next++ * 2654435761u;  // its own directions, without touching the game's generator
}

void ParticleBurst::dump(nlohmann::json& out) const {
    out = {{"count", count}, {"order", order}, {"elapsed", elapsed}, {"lifetime", lifetime}};
}
