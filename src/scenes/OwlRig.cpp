#include "scenes/OwlRig.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/GameObject.h"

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
    float breathe = std::sin(idleTime_ * 2.2f) * 0.03f;
    Vec2 headPos = headHome_ + Vec2{0, breathe};
    Vec2 bodyScale{1, 1 + breathe * 0.5f};
    if (state == "Yes" && t < kGestureSeconds) {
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
