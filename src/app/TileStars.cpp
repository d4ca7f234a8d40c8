/*
 * Draws each family's star count on its tile and celebrates the counts that have grown past the
 * one stored for the child. start calls refresh to fill shown, compares it with the stored counts
 * and hands the new ones to the celebrate routine. update watches for a change of child and only
 * redraws, leaving the stored counts alone, so that child's unseen stars stay new until a start
 * with them playing.
 */
#include "app/TileStars.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Sprite.h"
#include "engine/storage/StoredSettings.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "learning/Learning.h"
#include "quiz/GameRegistry.h"

namespace {
// The stars a child has already been shown for a family, so each new one is celebrated once.
std::string seenKey(int profile, int level) {
    // The dash keeps the numbers apart: profile 1 with level 11 gives "stars1-11", profile 11 with
    // level 1 "stars11-1".
    return "stars" + std::to_string(profile) + "-" + std::to_string(level);
}
}  // namespace

void TileStars::start() {
    refresh();
    std::vector<int> earned(stars.size(), 0);
    bool any = false;
    for (size_t i = 0; i < stars.size(); ++i) {
        const std::string key = seenKey(child_, int(i) + 1);
        const int seen = StoredSettings::getInt(key);
        if (shown[i] > seen) {
            // Holds the new total, not the gain: with 1 seen and 3 shown it is 3, and celebrate
            // pops the third star alone.
            earned[i] = shown[i];
            any = true;
        }
        // A record forgotten takes the stars with it; those earned again are new again.
        if (shown[i] != seen) StoredSettings::setInt(key, shown[i]);
    }
    // The counts are stored by now, so leaving the screen during the routine's first wait drops
    // this celebration instead of repeating it later.
    if (any) startRoutine(celebrate(earned));
}

void TileStars::update(float) {
    // Another child chosen with the picker: their stars, and nothing celebrated for them now.
    if (Learning::of(world()).child().id != child_) refresh();
}

void TileStars::refresh() {
    Learning& learning = Learning::of(world());
    child_ = learning.child().id;
    const auto byFamily = Stars::byFamily(learning.record(), child_);
    // assign clears the old counts, while resize keeps those present, so a refresh does not wipe a
    // celebration under way.
    shown.assign(stars.size(), 0);
    celebrating.resize(stars.size(), 0);
    for (size_t i = 0; i < stars.size(); ++i) {
        const GameFamily* family = GameRegistry::family(int(i) + 1);
        auto it = family ? byFamily.find(family->name) : byFamily.end();
        shown[i] = it == byFamily.end() ? 0 : it->second;
        for (int k = 0; k < Stars::kMax; ++k)
            if (Sprite* s = stars[i][size_t(k)] ? stars[i][size_t(k)]->get<Sprite>() : nullptr)
                s->image = k < shown[i] ? "images/star_full" : "images/star_empty";
    }
}

// Takes the vector by value, since the routine runs on after start's own copy is gone.
Routine TileStars::celebrate(std::vector<int> earned) {
    co_await wait(kCelebrateAfter);
    celebrating = earned;
    if (AudioSource* s = sound.get()) s->playClip(AudioClip::load("audio/fx/correct"));
    if (GameObject* o = owl.get()) {
        // Read before the tweens move the owl, so it lands where it began; the way down is delayed
        // by the 0.25 s the way up takes.
        const float y = o->position.y;
        world().tweens().moveY(o, y + 0.45f, 0.25f);
        world().tweens().moveY(o, y, 0.3f, {.delay = 0.25f, .onComplete = {}});
    }
    for (size_t i = 0; i < earned.size(); ++i) {
        if (earned[i] == 0) continue;
        GameObject* star = stars[i][size_t(earned[i] - 1)].get();
        if (!star) continue;
        const Vec2 own = star->scale;
        star->scale = {0, 0};
        world().tweens().scale(star, {own.x * 1.8f, own.y * 1.8f}, kPopSeconds);
        world().tweens().scale(star, own, kPopSeconds, {.delay = kPopSeconds, .onComplete = {}});
        if (GameObject* burst = world().instantiate("Prefabs/blast", star->worldPosition()))
            if (auto* p = burst->get<ParticleBurst>()) p->order = 40;
    }
    // Two pops of 0.35 s and 0.5 s more keep celebrating set for 1.2 s.
    co_await wait(2 * kPopSeconds + 0.5f);
    celebrating.assign(celebrating.size(), 0);
}

void TileStars::dump(nlohmann::json& out) const {
    out = {{"stars", shown}, {"celebrating", celebrating}};
}
