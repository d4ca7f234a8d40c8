/*
 * Starts a one-second routine on awake that then destroys the owning object.
 */
#include "quiz/AutoDestroyParticle.h"

#include "engine/core/World.h"

void AutoDestroyParticle::awake() { startRoutine(destroyLater()); }

Routine AutoDestroyParticle::destroyLater() {
    co_await wait(1);
    world().destroy(gameObject());
}
