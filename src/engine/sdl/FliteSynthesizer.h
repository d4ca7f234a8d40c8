#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/speech/SpeechSynthesizer.h"

// Speech on the desktop: the voice of the recorded clips, made by the flite library on a worker
// thread of its own, so the frame loop never waits for it. The voice is loaded with the first
// line, not at start-up. The last lines are kept, so a repeated question is ready at once.
class FliteSynthesizer : public SpeechSynthesizer {
public:
    FliteSynthesizer();
    ~FliteSynthesizer() override;
    FliteSynthesizer(const FliteSynthesizer&) = delete;
    FliteSynthesizer& operator=(const FliteSynthesizer&) = delete;

    void prepare(const std::string& text) override;
    std::shared_ptr<AudioClip> clip(const std::string& text) override;
    bool making(const std::string& text) override;

    // Says a line at once on the calling thread; for the worker, the benchmark and the tests.
    static std::shared_ptr<AudioClip> speakNow(const std::string& text);

    static constexpr size_t kKeptLines = 24;

private:
    struct Line {
        bool done = false;
        std::shared_ptr<AudioClip> clip;  // null when done and it failed
    };
    void work();
    void forgetOldLines();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Line> lines_;
    std::deque<std::string> order_;    // oldest first, for forgetting
    std::deque<std::string> waiting_;  // asked for, not made yet
    bool stopping_ = false;
    std::thread worker_;
};
