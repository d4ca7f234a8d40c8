// How long each mini-game takes to set up one question: median and worst over 10,000 seeds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "quiz/QuizGame.h"

namespace {
constexpr int64_t kTicks = 639336132000000000LL;

struct GameSceneForBench {
    GameApp app{GameApp::Options{(std::filesystem::temp_directory_path() / "brightowl-bench").string(), kTicks}};
    GameSceneForBench() {
        Log::setEcho(false);
        app.start();
        app.chooseLevel(17);  // the game scene without a question of its own
        app.advance(2.8);
    }
    std::vector<QuizGame*> games() {
        std::vector<QuizGame*> out;
        if (GameObject* gm = app.world().find("GameManager"))
            for (auto& c : gm->components())
                if (auto* g = dynamic_cast<QuizGame*>(c.get())) out.push_back(g);
        return out;
    }
    // Removes the question's objects and lets the world settle, outside the timing.
    void clear() {
        if (GameObject* g = app.world().find("groupObject")) app.world().destroy(g);
        app.world().frame(1.0 / 60);  // lets the question line's short routine finish
    }
};

void BM_SetupQuestion(benchmark::State& state) {
    GameSceneForBench scene;
    auto games = scene.games();
    if (state.range(0) >= int64_t(games.size())) {
        state.SkipWithError("no such game");
        return;
    }
    QuizGame* game = games[size_t(state.range(0))];
    state.SetLabel(game->typeName());
    int64_t seed = 0;
    std::vector<double> micros;
    for (auto _ : state) {
        scene.app.world().clock().fix(kTicks + (seed++) * 9973);
        auto t0 = std::chrono::steady_clock::now();
        game->SetupQuestion();
        auto t1 = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        state.PauseTiming();
        scene.clear();
        state.ResumeTiming();
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["worst_us"] = micros.back();
    }
}
// 10,000 seeds for every game on the game scene.
BENCHMARK(BM_SetupQuestion)->DenseRange(0, 19)->Iterations(10000)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
