/*
 * Runs tweens through a World's frames at sixty a second and compares the target object's position
 * or scale with expected values part way and after the end. A tween starts with a call on
 * w.tweens() and moves on as run() steps the world, so each check depends on the number of frames
 * run before it. The cases cover easing, a delayed start, single axes, scaled parents, a shake,
 * and a target destroyed midway.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
void run(World& w, double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.51 s is 30.6 frames, so 31 are run.
    for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i) w.frame(kFrame);
}
}  // namespace

TEST(Tween, MovesWithOutQuadAndLandsExactly) {
    World w;
    GameObject* o = w.create("o");
    bool done = false;
    w.tweens().move(o, {2, -4}, 1.0f, {.delay = 0, .onComplete = [&] { done = true; }});
    run(w, 0.5);
    EXPECT_NEAR(o->position.x, 2 * 0.75f, 0.05f);  // out-quad is three quarters there at half time
    EXPECT_FALSE(done);
    run(w, 0.51);
    EXPECT_EQ(o->position, (Vec2{2, -4}));
    EXPECT_TRUE(done);
}

TEST(Tween, DelayedTweenTakesItsStartValueWhenItStarts) {
    World w;
    GameObject* o = w.create("o");
    // Grow for a second, then shrink back: the second tween must start from the grown size.
    w.tweens().scale(o, {2, 2}, 1.0f);
    w.tweens().scale(o, {1, 1}, 1.0f, {.delay = 1.0f});
    run(w, 1.0);
    EXPECT_NEAR(o->scale.x, 2.0f, 0.01f);
    run(w, 0.1);
    // A tenth into the shrink, out-quad gives about 1.81 when starting from 2; a start value taken
    // at the call would give 1 here.
    EXPECT_GT(o->scale.x, 1.5f);
    run(w, 1.0);
    EXPECT_NEAR(o->scale.x, 1.0f, 1e-5f);
}

TEST(Tween, OneAxisTweensLeaveTheOtherAxis) {
    World w;
    GameObject* o = w.create("o");
    o->position = {3, 1};
    o->scale = {0.5f, 0.7f};
    w.tweens().moveY(o, -15, 1.0f);
    w.tweens().scaleX(o, 1.0f, 1.0f);
    run(w, 1.1);
    EXPECT_EQ(o->position, (Vec2{3, -15}));
    EXPECT_EQ(o->scale, (Vec2{1.0f, 0.7f}));
}

TEST(Tween, MoveTargetsAreWorldPositionsUnderAScaledParent) {
    World w;
    GameObject* parent = w.create("p");
    parent->position = {1, 1};
    parent->scale = {2, 2};
    GameObject* child = w.create("c", parent);
    // With the parent at (1, 1) and scale 2, the child's local position must end at (2, 1).
    w.tweens().move(child, {5, 3}, 0.5f);
    run(w, 0.6);
    EXPECT_NEAR(child->worldPosition().x, 5, 1e-5);
    EXPECT_NEAR(child->worldPosition().y, 3, 1e-5);
}

TEST(Tween, ShakeReturnsHome) {
    World w;
    GameObject* o = w.create("o");
    o->position = {1, 2};
    w.tweens().shake(o, 0.3f, 0.5f);
    run(w, 0.2);
    EXPECT_NE(o->position, (Vec2{1, 2}));
    run(w, 0.35);
    EXPECT_NEAR(o->position.x, 1, 1e-5);
    EXPECT_NEAR(o->position.y, 2, 1e-5);
}

TEST(Tween, DiesWithItsTargetWithoutCallingBack) {
    World w;
    GameObject* o = w.create("o");
    bool called = false;
    w.tweens().move(o, {1, 1}, 1.0f, {.delay = 0, .onComplete = [&] { called = true; }});
    run(w, 0.2);
    w.destroy(o);
    run(w, 1.0);
    EXPECT_FALSE(called);
    // The tween itself must be gone, not just its callback silent.
    EXPECT_EQ(w.tweens().running(), 0u);
}
