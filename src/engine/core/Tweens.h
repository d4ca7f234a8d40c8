#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

class GameObject;

struct TweenOptions {
    float delay = 0;
    std::function<void()> onComplete;
};

// Moves and scales objects over time with the one ease of the game (out-quad). A tween takes its
// start value when its delay is over, and dies with its target.
class Tweens {
public:
    enum class Kind { Move, MoveX, MoveY, Scale, ScaleX, ScaleY, Shake };

    void move(GameObject* target, Vec2 to, float seconds, TweenOptions options = {});
    void moveX(GameObject* target, float x, float seconds, TweenOptions options = {});
    void moveY(GameObject* target, float y, float seconds, TweenOptions options = {});
    void scale(GameObject* target, Vec2 to, float seconds, TweenOptions options = {});
    void scaleX(GameObject* target, float x, float seconds, TweenOptions options = {});
    void scaleY(GameObject* target, float y, float seconds, TweenOptions options = {});
    // Jiggles the object around where it stands by up to `strength`, then puts it back.
    void shake(GameObject* target, float strength, float seconds, TweenOptions options = {});

    void update(float dt);
    void kill(const GameObject* target);
    size_t running() const { return list_.size(); }

    static float ease(float t) { return 1 - (1 - t) * (1 - t); }

    struct Info {
        Kind kind;
        Vec2 to;
        float seconds, delay;
    };
    std::vector<Info> runningOn(const GameObject* target) const;

private:
    struct Tween {
        Kind kind = Kind::Move;
        Ref<GameObject> target;
        const GameObject* raw = nullptr;
        Vec2 from, to;
        float seconds = 0, delay = 0, elapsed = 0;
        bool started = false;
        std::function<void()> onComplete;
    };
    void add(Kind kind, GameObject* target, Vec2 to, float seconds, TweenOptions options);
    void apply(Tween& t, float k);
    std::vector<Tween> list_;
    std::vector<Tween> adding_;
    bool updating_ = false;
};
