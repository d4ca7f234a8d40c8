#include "quiz/ParticleManager.h"

#include "engine/ParticleBurst.h"
#include "engine/World.h"

void ParticleManager::playParticle(const std::string& fxName, Vec2 position) {
    if (fxName != "blast") return;
    World* w = World::current();
    if (!w) return;
    GameObject* burst = w->instantiate("Prefabs/blast", position);
    if (!burst) return;  // no template: no burst, the question goes on
    particle1 = burst;
    if (auto* p = burst->get<ParticleBurst>()) p->order = 5;
}
