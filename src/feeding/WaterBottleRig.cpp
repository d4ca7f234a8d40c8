/*
 * Each frame sets the bottle's scale and its glow from the animator's state, so leaving
 * "waterAnim" resets both without an extra step.
 */
#include "feeding/WaterBottleRig.h"

#include <cmath>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Animator.h"

void WaterBottleRig::start() { animator_ = get<Animator>(); }

void WaterBottleRig::update(float) {
    if (!animator_) return;
    bool asking = animator_->state() == "waterAnim";
    float t = animator_->stateTime;
    Vec2 scale{1, 1};
    float glowAlpha = 0, glowScale = 1;
    if (asking) {
        // a wiggle of 0.8 s, then a rest of 0.8 s; the glow breathes all along
        float phase = std::fmod(t, 1.6f);
        if (phase < 0.8f) {
            // Three swings a second, fading to nothing by 0.8 s so the rest starts without a jump;
            // at 0.4 s the swing is at most 0.035.
            float w = std::sin(phase * 6.2831853f * 3) * 0.07f * (1 - phase / 0.8f);
            scale = {1 + w, 1 - w};
        }
        glowAlpha = 0.65f + 0.35f * std::sin(t * 4.0f);
        glowScale = 1 + 0.08f * std::sin(t * 4.0f);
    }
    gameObject()->scale = scale;
    if (auto* g = glow.get()) {
        if (auto* group = g->get<AlphaGroup>()) group->alpha = glowAlpha;
        g->scale = {glowScale, glowScale};
    }
}
