#pragma once
#include "engine/core/Hook.h"
#include "engine/core/World.h"

// What the question flow asks of the ad scheduler on the object "AdManager", and how it is told
// that an ad turn is over.
class AdCheck {
public:
    virtual ~AdCheck() = default;
    // True when an ad starts now; the flow then waits for the turn to end.
    virtual bool OnCheckAds() = 0;

    // Raised in a world when an ad turn that kept the question flow waiting is over; the game
    // decider listens and starts the next question.
    struct Hooks {
        Hook AdTurnOver;
    };
    static Hooks& hooks(World& world) { return world.services().get<Hooks>(); }
};
