#include "feeding/PetRig.h"

#include <cmath>

#include "engine/ui/Animator.h"
#include "engine/ui/Sprite.h"

namespace {
constexpr float kTurn = 6.2831853f;
}

void PetRig::start() {
    animator_ = get<Animator>();
    if (auto* h = head.get()) headHome_ = h->position;
    if (auto* b = body.get()) bodyHome_ = b->position;
}

void PetRig::showFace(const char* image) {
    if (auto* h = head.get())
        if (auto* s = h->get<Sprite>(); s && s->image != image) s->image = image;
}

void PetRig::update(float dt) {
    GameObject* h = head.get();
    GameObject* b = body.get();
    if (!animator_ || !h || !b) return;
    idleTime_ += dt;
    const std::string& state = animator_->state();
    float t = animator_->stateTime;
    Vec2 headPos = headHome_, bodyPos = bodyHome_;
    Vec2 bodyScale{1, 1};
    const char* face = "images/owl_head";

    if (state == "Munch" && t < kMunchSeconds) {
        // five chews: the beak opens on each, the head dips a little
        float chew = std::fmod(t, kMunchSeconds / 5) / (kMunchSeconds / 5);
        if (chew < 0.5f) face = "images/owl_head_munch";
        headPos.y -= std::sin(chew * kTurn / 2) * 0.12f;
    } else if (state == "Drink" && t < kDrinkSeconds) {
        // head up, eyes shut, a gulp every 0.6 s
        float gulp = std::fmod(t, 0.6f) / 0.6f;
        face = "images/owl_head_happy";
        headPos.y += 0.15f + std::sin(gulp * kTurn / 2) * 0.08f;
        bodyScale.y = 1 + std::sin(gulp * kTurn / 2) * 0.03f;
    } else if (state == "Happy") {
        face = "images/owl_head_happy";
        float hop = std::fabs(std::sin(t * kTurn / 1.4f));
        headPos.y += hop * 0.35f;
        bodyPos.y += hop * 0.35f;
        // well fed: a little rounder, squashing as it lands
        bodyScale = {1.08f + (1 - hop) * 0.04f, 1 - (1 - hop) * 0.04f};
    } else if (state == "Munch" || state == "Drink") {
        animator_->play("Idle02");
    } else {
        // still but for a small breath now and then, so a waiting screen costs nothing to draw
        float cycle = std::fmod(idleTime_, kIdleBobEvery);
        float breathe = cycle < 1.0f ? std::sin(cycle * kTurn) * 0.05f : 0.0f;
        headPos.y += breathe;
        bodyScale.y += breathe * 0.5f;
    }
    showFace(face);
    h->position = headPos;
    b->position = bodyPos;
    b->scale = bodyScale;
}
