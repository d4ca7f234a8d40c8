// One frame of game logic on a busy scene and on the game's own scenes, and one bus delivery.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchProcess.h"
#include "app/GameApp.h"
#include "app/PublisherSettings.h"

#include "engine/ui/Collider.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

namespace {
class Bobber : public Component {
public:
    COMPONENT_NAME(Bobber)
    float phase = 0;
    void update(float dt) override { phase += dt; }
    // Each pass starts a 0.2 s tween and the next pass comes 0.25 s later, so the scene keeps both
    // resuming routines and starting tweens while it is measured.
    Routine pulse() {
        for (;;) {
            co_await wait(0.25);
            world().tweens().scale(gameObject(), {1.1f, 1.1f}, 0.2f);
        }
    }
};

class Listener : public Component {
public:
    COMPONENT_NAME(Listener)
    int got = 0;
    void onEnable() override { world().bus().add("QUESTIONOVER", Bus::handler<&Listener::OnQuestionOver>(this)); }
    void onDisable() override { world().bus().remove("QUESTIONOVER", Bus::handler<&Listener::OnQuestionOver>(this)); }
    void OnQuestionOver(const Value&) { ++got; }
};

// Three hundred objects: buttons with labels, half of them with a routine and a tween running.
void buildBusyScene(World& w) {
    for (int i = 0; i < 150; ++i) {
        GameObject* b = w.create("button" + std::to_string(i));
        // Integer division makes rows of ten: i = 37 is column 7, row 3, which lands at x = 2, y =
        // -1.
        b->position = {float(i % 10) - 5, float(i / 10) - 4};
        b->add<Sprite>("images/button", Vec2{1, 0.5f}, 1);
        Collider::box(*b, {1, 0.5f});
        auto* bob = b->add<Bobber>();
        if (i % 2 == 0) bob->startRoutine(bob->pulse());
        // At 1/60 s a frame, 1000 s keeps this tween going for about 60,000 frames.
        w.tweens().move(b, {0, 0}, 1000.0f);
        GameObject* label = w.create("label", b);
        label->add<Text>()->text = "label";
    }
}
}  // namespace

static void BM_FrameOfBusyScene(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    buildBusyScene(w);
    // One frame before the loop keeps whatever a scene does only on its first frame out of the
    // timing.
    w.frame(1.0 / 60);
    for (auto _ : state) w.frame(1.0 / 60);
    state.counters["objects"] = double(w.objectCount());
}
BENCHMARK(BM_FrameOfBusyScene);

// The game's own scenes, headless and offline: the level screen carries its hidden panels, the
// loading bar grows, a game waits for an answer.
static void frameOfTheGame(benchmark::State& state, int level, double settle) {
    Log::setEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("brightowl-frame-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    bench::writeOfflineSettings((dir / "offline.json").string());
    PublisherSettings::use(PublisherSettings::load((dir / "offline.json").string()));
    {
        GameApp app({dir.string(), GameApp::kDefaultDriverClock});
        app.start();
        app.advance(1);
        if (level > 0) app.chooseLevel(level);
        app.advance(settle);
        for (auto _ : state) app.world().frame(GameApp::kFrame);
        state.counters["objects"] = double(app.world().objectCount());
    }
    std::filesystem::remove_all(dir);
}
static void BM_FrameOfTheLevelScreen(benchmark::State& state) { frameOfTheGame(state, 0, 0); }
BENCHMARK(BM_FrameOfTheLevelScreen);
// Stays on the loading screen: the bar's tween ends after 2.5 s, and the frames after it are the
// ones a child sees while the game scene loads.
static void BM_FrameOfTheLoadingScreen(benchmark::State& state) { frameOfTheGame(state, 6, 0.5); }
BENCHMARK(BM_FrameOfTheLoadingScreen)->Iterations(100);
static void BM_FrameOfADictionaryGame(benchmark::State& state) { frameOfTheGame(state, 6, 6); }
BENCHMARK(BM_FrameOfADictionaryGame);

static void BM_BusDelivery(benchmark::State& state) {
    World w;
    for (int i = 0; i < 4; ++i) w.create("l")->add<Listener>();
    for (auto _ : state) {
        w.bus().send(nullptr, "QUESTIONOVER", 1.0f);
        // This call sits inside the timed loop, so its cost is part of the delivery figure.
        w.bus().takeSent();
    }
}
BENCHMARK(BM_BusDelivery);

BENCHMARK_MAIN();
