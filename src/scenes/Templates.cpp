/*
 * Registers the particle burst as a prefab under a path-like key, which code asking for it must
 * spell the same way.
 */
#include "engine/ui/ParticleBurst.h"
#include "engine/core/World.h"
#include "quiz/AutoDestroyParticle.h"
#include "scenes/Scenes.h"

void Scenes::registerTemplates(World& world) {
    world.registerPrefab("Prefabs/blast", Prefab{"blast", [](GameObject& o) {
                                                     auto* burst = o.add<ParticleBurst>();
                                                     burst->count = 28;
                                                     burst->lifetime = 0.95f;
                                                     burst->speed = 3.2f;
                                                     burst->particleSize = 0.38f;
                                                     // Added with the burst so that each copy carries its
                                                     // own clean-up and whoever spawns it need not keep
                                                     // track.
                                                     o.add<AutoDestroyParticle>();
                                                 }});
}
