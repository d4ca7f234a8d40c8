/*
 * Spawns the blast prefab at a position and records it as the world's newest burst; other effect
 * names do nothing.
 */
#include "quiz/ParticleManager.h"

#include "engine/ui/ParticleBurst.h"
#include "engine/core/World.h"

ParticleManager::Bursts& ParticleManager::bursts(World& world) { return world.services().get<Bursts>(); }

void ParticleManager::playParticle(World& world, const std::string& fxName, Vec2 position) {
    if (fxName != "blast") return;
    GameObject* burst = world.instantiate("Prefabs/blast", position);
    if (!burst) return;  // no template: no burst, the question goes on
    bursts(world).particle1 = burst;
    // A blast without a ParticleBurst stays, with no order set.
    if (auto* p = burst->get<ParticleBurst>()) p->order = 5;
}
