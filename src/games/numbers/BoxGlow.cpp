/*
 * Sets the sprite's size on each update from the size saved in awake(), so growth does not pile
 * up.
 */
#include "games/numbers/BoxGlow.h"

#include <cmath>
#include <numbers>

#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"

void BoxGlow::awake() {
    if (auto* sprite = get<Sprite>()) {
        ownSize_ = sprite->size;
        hasSize_ = true;
    }
}

void BoxGlow::update(float) {
    auto* sprite = get<Sprite>();
    auto* anim = get<Animator>();
    if (!sprite || !anim || !hasSize_) return;
    float k = 1;
    if (anim->state() == "glowing") {
        const float phase = anim->stateTime / kPeriod * 2 * std::numbers::pi_v<float>;
        // k is 1 at 0 s, 1.12 at 0.45 s and 1 again at 0.9 s.
        k = 1 + kGrowth * 0.5f * (1 - std::cos(phase));
    }
    sprite->size = ownSize_ * k;
}
