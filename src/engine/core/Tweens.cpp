/*
 * Keeps a list of timed changes to objects and advances them in update(). Every public starter
 * goes through add(), update() works out each tween's progress from 0 to 1, and apply() turns that
 * into a position or scale. A tween whose raw pointer is null is finished or killed and waits to
 * be erased. While update() walks list_, new tweens collect in adding_, so the list never moves
 * under the loop.
 */
#include "engine/core/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

void Tweens::move(GameObject* t, Vec2 to, float s, TweenOptions o) { add(Kind::Move, t, to, s, std::move(o)); }
// The unused axis is filled with 0, which apply() ignores for the single-axis kinds.
void Tweens::moveX(GameObject* t, float x, float s, TweenOptions o) { add(Kind::MoveX, t, {x, 0}, s, std::move(o)); }
void Tweens::moveY(GameObject* t, float y, float s, TweenOptions o) { add(Kind::MoveY, t, {0, y}, s, std::move(o)); }
void Tweens::scale(GameObject* t, Vec2 to, float s, TweenOptions o) { add(Kind::Scale, t, to, s, std::move(o)); }
void Tweens::scaleX(GameObject* t, float x, float s, TweenOptions o) { add(Kind::ScaleX, t, {x, 0}, s, std::move(o)); }
void Tweens::scaleY(GameObject* t, float y, float s, TweenOptions o) { add(Kind::ScaleY, t, {0, y}, s, std::move(o)); }
void Tweens::shake(GameObject* t, float strength, float s, TweenOptions o) {
    add(Kind::Shake, t, {strength, 0}, s, std::move(o));
}

// A null target is ignored, and negative times count as 0, so a tween of no length completes in
// the first update after its delay.
void Tweens::add(Kind kind, GameObject* target, Vec2 to, float seconds, TweenOptions options) {
    if (!target) return;
    Tween t;
    t.kind = kind;
    t.target = Ref<GameObject>(target);
    t.raw = target;
    t.to = to;
    t.seconds = std::max(seconds, 0.0f);
    t.delay = std::max(options.delay, 0.0f);
    t.onComplete = std::move(options.onComplete);
    (updating_ ? adding_ : list_).push_back(std::move(t));
}

void Tweens::apply(Tween& t, float k) {
    GameObject* o = t.target.get();
    if (!o) return;
    // Out-quad: at k = 0.5 the eased value is 0.75, so a move from 0 to 100 is already at 75.
    float e = ease(k);
    auto lerp = [e](float a, float b) { return a + (b - a) * e; };
    switch (t.kind) {
        case Kind::Move: o->setWorldPosition({lerp(t.from.x, t.to.x), lerp(t.from.y, t.to.y)}); break;
        // The other axis is read afresh each time, so a MoveX and a MoveY can run on one object
        // together.
        case Kind::MoveX: o->setWorldPosition({lerp(t.from.x, t.to.x), o->worldPosition().y}); break;
        case Kind::MoveY: o->setWorldPosition({o->worldPosition().x, lerp(t.from.y, t.to.y)}); break;
        case Kind::Scale: o->scale = {lerp(t.from.x, t.to.x), lerp(t.from.y, t.to.y)}; break;
        case Kind::ScaleX: o->scale.x = lerp(t.from.x, t.to.x); break;
        case Kind::ScaleY: o->scale.y = lerp(t.from.y, t.to.y); break;
        case Kind::Shake: {
            // A damped wobble that ends exactly where it began.
            float amp = t.to.x * (1 - k);
            // Six swings sideways and nine up and down, whatever the duration. With strength 10,
            // the sideways limit is 5 at halfway and 0 at the end.
            float wobble = std::sin(k * 6.2831853f * 6);
            o->position = {t.from.x + amp * wobble, t.from.y + amp * 0.5f * std::sin(k * 6.2831853f * 9)};
            break;
        }
    }
}

void Tweens::update(float dt) {
    updating_ = true;
    for (size_t i = 0; i < list_.size(); ++i) {
        Tween& t = list_[i];
        GameObject* o = t.target.get();
        if (!o) continue;
        t.elapsed += dt;
        if (t.elapsed + 1e-6f < t.delay) continue;
        if (!t.started) {
            t.started = true;
            bool local = t.kind == Kind::Shake;
            bool scaling = t.kind == Kind::Scale || t.kind == Kind::ScaleX || t.kind == Kind::ScaleY;
            // Shake works in the parent's space, so the object still follows a moving parent; the
            // moves work in world space.
            t.from = scaling ? o->scale : local ? o->position : o->worldPosition();
        }
        float run = t.elapsed - t.delay;
        // With delay 0.5 and seconds 2, an elapsed time of 1.5 gives run = 1 and k = 0.5. A zero
        // duration skips the division.
        float k = t.seconds <= 0 ? 1.0f : std::clamp(run / t.seconds, 0.0f, 1.0f);
        if (run + 1e-5f >= t.seconds) k = 1;
        apply(t, k);
        if (k >= 1) {
            // The callback is taken out and the tween marked finished first, so the callback may
            // start or kill tweens on the same target.
            auto done = std::move(t.onComplete);
            t.raw = nullptr;  // finished
            if (done) done();
        }
    }
    std::erase_if(list_, [](const Tween& t) { return t.raw == nullptr || !t.target; });
    updating_ = false;
    for (auto& t : adding_) list_.push_back(std::move(t));
    adding_.clear();
}

void Tweens::kill(const GameObject* target) {
    for (auto& t : list_)
        if (t.raw == target) t.raw = nullptr;
    std::erase_if(adding_, [target](const Tween& t) { return t.raw == target; });
    if (!updating_) std::erase_if(list_, [](const Tween& t) { return t.raw == nullptr; });
}

std::vector<Tweens::Info> Tweens::runningOn(const GameObject* target) const {
    std::vector<Info> out;
    // Both lists are read, so a tween started during an update is reported too. The delay given is
    // what remains, and is negative once the tween runs.
    for (auto* l : {&list_, &adding_})
        for (auto& t : *l)
            if (t.raw == target && t.target) out.push_back({t.kind, t.to, t.seconds, t.delay - t.elapsed});
    return out;
}
