#include "app/Names.h"

#include <cstdio>

#include "engine/core/World.h"

namespace {
struct Missed {
    std::set<std::string> names;
};
}  // namespace

GameObject* Names::need(World& world, const char* name) {
    GameObject* found = world.find(name);
    if (!found && world.services().get<Missed>().names.insert(name).second) {
#ifndef NDEBUG
        // Not the game's log: the lines there are part of what the tests and the driver read.
        std::fprintf(stderr, "needed object not found: %s\n", name);
#endif
    }
    return found;
}

const std::set<std::string>& Names::missed(World& world) { return world.services().get<Missed>().names; }
