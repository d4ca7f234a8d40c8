/*
 * Passes a component's requests on to the world, which it reaches through its object.
 */
#include "engine/core/Component.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

World& Component::world() const { return object_->world(); }

void Component::dump(nlohmann::json& out) const { out = nlohmann::json::object(); }

void Component::startRoutine(Routine routine) {
    // Without a live object, as in a constructor, the routine is dropped.
    if (!object_ || object_->destroyed()) return;
    world().routines().start(this, std::move(routine));
}

void Component::stopAllRoutines() { world().routines().stopAll(this); }

GameObject* Component::find(const std::string& name) const { return world().find(name); }
