// The window's loop: fixed 1/60 s steps from a real clock read at any rate, input between the
// steps around the moment it happened.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/core/Component.h"
#include "engine/core/FixedStep.h"
#include "engine/core/World.h"

namespace {
constexpr double kStep = FixedStep::kStep;

struct Timed {
    double at;
    std::function<void(GameScene&)> input;
};

// What the world holds: every object with its place and its components' state, every message
// sent and every sound started.
std::string snapshot(GameScene& s) {
    nlohmann::json out = nlohmann::json::array();
    s.world().forEachObject([&](GameObject& o) {
        nlohmann::json components = nlohmann::json::array();
        for (auto& c : o.components()) {
            nlohmann::json state;
            c->dump(state);
            components.push_back({c->typeName(), state});
        }
        Vec2 p = o.worldPosition(), k = o.worldScale();
        out.push_back({o.name, o.activeInHierarchy(), p.x, p.y, k.x, k.y, components});
    });
    for (auto& m : s.world().bus().sentSoFar()) out.push_back(m.type);
    for (auto& sound : s.world().soundsSoFar()) out.push_back(sound.source + ":" + sound.clip + ":" + sound.text);
    out.push_back({s.world().frameCount(), s.world().time(), s.world().clock().ticks()});
    return out.dump();
}

// Taps and a drag at fixed places of the game scene: on answers, beside them, on the board.
std::vector<Timed> playerInput() {
    auto down = [](Vec2 p) { return [p](GameScene& s) { s.world().pointerDown(p); }; };
    auto move = [](Vec2 p) { return [p](GameScene& s) { s.world().pointerMove(p); }; };
    auto up = [](Vec2 p) { return [p](GameScene& s) { s.world().pointerUp(p); }; };
    return {
        {0.21, [](GameScene& s) { s.app().chooseLevel(6); }},
        {3.013, down({-0.5f, -1.16f})}, {3.1, up({-0.5f, -1.16f})},
        {4.52, down({4.1f, -1.16f})},   {4.6, up({4.1f, -1.16f})},
        {6.004, down({-0.5f, -2.45f})}, {6.03, move({1.0f, -2.0f})},
        {6.07, move({4.1f, -2.45f})},   {6.2, up({4.1f, -2.45f})},
        {9.99, down({4.1f, -2.45f})},   {10.0, up({4.1f, -2.45f})},
        {12.5, down({1.75f, -1.7f})},   {12.51, up({1.75f, -1.7f})},
    };
}

constexpr double kPlayed = 16;

// The window's way: presentations `rate` times a second, each passing on the input that came
// since the last one and running the steps due.
std::string playPresentedAt(double rate) {
    GameScene s;
    FixedStep steps(0);
    auto input = playerInput();
    size_t posted = 0;
    for (long n = 1; double(n) / rate <= kPlayed; ++n) {
        const double now = double(n) / rate;
        for (; posted < input.size() && input[posted].at <= now; ++posted)
            steps.post(input[posted].at, [&s, f = input[posted].input] { f(s); });
        steps.advance(s.world(), now);
    }
    return snapshot(s);
}

// The tests' and the driver's way: frames of 1/60 s, each input between the frames around it.
std::string playSteppedHeadless() {
    GameScene s;
    long frames = 0;
    for (const Timed& t : playerInput()) {
        for (; double(frames + 1) * kStep <= t.at; ++frames) s.world().frame(kStep);
        t.input(s);
    }
    for (; double(frames + 1) * kStep <= kPlayed; ++frames) s.world().frame(kStep);
    return snapshot(s);
}

// A component that notes on which frame each input reached the world.
struct Notes {
    World world;
    FixedStep steps{0};
    std::vector<std::string> seen;
    void post(double at, const std::string& what) {
        steps.post(at, [this, what] { seen.push_back(what + "@" + std::to_string(world.frameCount())); });
    }
};
}  // namespace

TEST(FixedStep, TheSameInputGivesTheSameWorldAtThirtySixtyAndAHundredFortyFourFramesASecond) {
    const std::string headless = playSteppedHeadless();
    ASSERT_NE(headless.find("QUESTIONOVER"), std::string::npos) << "the input played a question to its end";
    for (double rate : {30.0, 60.0, 144.0}) EXPECT_EQ(playPresentedAt(rate), headless) << rate << " frames a second";
}

TEST(FixedStep, RunsTheWholeStepsDueAndKeepsTheRemainderForLater) {
    Notes n;
    struct Case {
        double now;
        int steps;
    } const cases[] = {
        {0.010, 0}, {0.017, 1}, {0.034, 1}, {0.051, 1}, {0.051, 0}, {0.120, 4}, {0.1334, 1},
    };
    long total = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(n.steps.advance(n.world, c.now), c.steps) << c.now;
        total += c.steps;
        EXPECT_EQ(n.world.frameCount(), total) << c.now;
        EXPECT_NEAR(n.steps.untilNextStep(c.now), double(total + 1) * kStep - c.now, 1e-9) << c.now;
    }
    EXPECT_NEAR(n.world.time(), double(total) * kStep, 1e-9);
}

TEST(FixedStep, AStallRunsAtMostTheCapAndTheTimeAfterItIsDropped) {
    Notes n;
    n.steps.advance(n.world, 0.5);
    const long before = n.world.frameCount();
    EXPECT_EQ(before, FixedStep::kMaxSteps) << "half a second at once is a stall already";
    n.post(0.7, "tap in the stall");
    EXPECT_EQ(n.steps.advance(n.world, 2.0), FixedStep::kMaxSteps);
    EXPECT_EQ(n.world.frameCount(), before + FixedStep::kMaxSteps);
    EXPECT_TRUE(n.seen.empty()) << "the steps run end before the tap";
    // The step under way at 2.0 s ends at 121/60 s: nothing is due before it, and then one step,
    // which the tap from the dropped time reaches first.
    EXPECT_EQ(n.steps.advance(n.world, 2.01), 0);
    EXPECT_EQ(n.steps.advance(n.world, 2.02), 1);
    EXPECT_EQ(n.seen, std::vector<std::string>{"tap in the stall@" + std::to_string(before + FixedStep::kMaxSteps)});
}

TEST(FixedStep, InputWaitsForTheStepItHappenedInAndKeepsItsOrder) {
    Notes n;
    n.post(0.005, "first");
    n.post(0.005, "second");
    n.post(0.020, "third");   // in the second step
    n.post(0.0334, "fourth"); // at the end of the second step: the third one
    EXPECT_EQ(n.steps.advance(n.world, 0.004), 0);
    EXPECT_TRUE(n.seen.empty()) << "no step has begun that covers them";
    EXPECT_EQ(n.steps.advance(n.world, 0.040), 2);
    EXPECT_EQ(n.seen, (std::vector<std::string>{"first@0", "second@0", "third@1"}));
    EXPECT_EQ(n.steps.waitingInputs(), 1u);
    n.steps.advance(n.world, 0.051);
    EXPECT_EQ(n.seen.back(), "fourth@2");
}
