/*
 * Moves the owl by writing its head position and body scale afresh each frame from the animator's
 * state and clock. The start method stores the rest poses that every later frame builds on, so
 * offsets never add up. Without an animator, head or body, a frame changes nothing.
 */
#include "scenes/OwlRig.h"

#include <cmath>

#include "engine/ui/Animator.h"
#include "engine/core/GameObject.h"

void OwlRig::start() {
    animator_ = get<Animator>();
    if (auto* h = head.get()) headHome_ = h->position;
    if (auto* b = body.get()) bodyHome_ = b->position;
}

void OwlRig::update(float dt) {
    if (!animator_) return;
    idleTime_ += dt;
    GameObject* h = head.get();
    GameObject* b = body.get();
    if (!h || !b) return;
    const std::string& state = animator_->state();
    float t = animator_->stateTime;
    // Idle, the owl keeps still but for a little bob now and then, so a waiting screen costs
    // nothing to draw.
    float cycle = std::fmod(idleTime_, kIdleBobEvery);
    float breathe = cycle < 1.0f ? std::sin(cycle * 6.2831853f) * 0.04f : 0.0f;
    Vec2 headPos = headHome_ + Vec2{0, breathe};
    Vec2 bodyScale{1, 1 + breathe * 0.5f};
    if (state == "Yes" && t < kGestureSeconds) {
        // Fades the nod out: at 0.6 of 1.2 seconds k is 0.5, so the deepest dip is 0.11 instead of
        // 0.22.
        float k = 1 - t / kGestureSeconds;
        headPos.y += -std::fabs(std::sin(t * 9.5f)) * 0.22f * k;
    } else if (state == "No" && t < kGestureSeconds) {
        float k = 1 - t / kGestureSeconds;
        headPos.x += std::sin(t * 15.0f) * 0.2f * k;
    } else if (state != "Idle" && t >= kGestureSeconds) {
        animator_->play("Idle");
    }
    h->position = headPos;
    b->scale = bodyScale;
}
