// How long the desktop voice takes to make the longest line each mini-game can read out (found
// over 2,000 questions of each), against how long that line lasts. The worker thread makes it
// while the question comes in, so this is the wait a child could notice, never a frame's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/GameApp.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "quiz/QuestionAnswerAudio.h"
#include "quiz/QuizGame.h"
#include "engine/sdl/FliteSynthesizer.h"

namespace {
constexpr int64_t kTicks = 639336132000000000LL;
constexpr int kQuestions = 2000;

// Game class -> its longest spoken line.
const std::map<std::string, std::string>& longestLines() {
    static const std::map<std::string, std::string> lines = [] {
        std::map<std::string, std::string> out;
        Log::setEcho(false);
        GameApp app{GameApp::Options{(std::filesystem::temp_directory_path() / "brightowl-bench").string(), kTicks}};
        app.start();
        app.chooseLevel(17);  // the game scene without a question of its own
        app.advance(2.8);
        GameObject* gm = app.world().find("GameManager");
        for (auto& c : gm->components()) {
            auto* game = dynamic_cast<QuizGame*>(c.get());
            if (!game) continue;
            std::string& longest = out[game->typeName()];
            for (int q = 0; q < kQuestions; ++q) {
                app.world().clock().fix(kTicks + q * 9973);
                game->SetupQuestion();
                const std::string& line = QuestionAnswerAudio::in(app.world())->spokenLine;
                if (line.size() > longest.size()) longest = line;
                if (GameObject* g = app.world().find("groupObject")) app.world().destroy(g);
                app.world().frame(1.0 / 60);
            }
        }
        return out;
    }();
    return lines;
}

void BM_LongestLine(benchmark::State& state, const std::string& game) {
    const std::string& line = longestLines().at(game);
    FliteSynthesizer::speakNow("Warm up.");  // the voice loads with its first line
    double seconds = 0;
    for (auto _ : state) {
        auto clip = FliteSynthesizer::speakNow(line);
        benchmark::DoNotOptimize(clip);
        seconds = clip ? clip->length : 0;
    }
    state.SetLabel(game + ": \"" + line + "\"");
    state.counters["chars"] = double(line.size());
    state.counters["spoken_s"] = seconds;
}

const bool registered = [] {
    for (auto& [game, line] : longestLines())
        benchmark::RegisterBenchmark(("BM_LongestLine/" + game).c_str(), BM_LongestLine, game)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    return true;
}();
}  // namespace

BENCHMARK_MAIN();
