/*
 * Turns text into clips on a worker thread and hands them out on request. prepare() records a line
 * as unfinished and queues it, work() takes it and has speakNow() synthesize, trim and level it,
 * and clip() returns the result once it is marked done. The line table, both queues and the stop
 * flag are shared under mutex_, while a separate process-wide mutex serialises calls into flite.
 * Neither lock is held while waiting for the other.
 */
#include "engine/sdl/FliteSynthesizer.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/platform/SharedLibrary.h"


namespace {
// As tools/make_voices.sh makes the recorded clips: the "slt" voice slowed by 1.15, silence
// trimmed to a short lead and tail, peaks at -3 dBFS.
constexpr float kStretch = 1.15f;
constexpr double kLeadSeconds = 0.03, kTailSeconds = 0.08;
constexpr double kSilence = 0.005;  // of full scale
constexpr double kPeak = 0.708;     // -3 dBFS

std::mutex& voiceMutex() {
    static std::mutex m;
    return m;
}

// The voice's own library, opened on the first line spoken (see CMakeLists.txt).
cst_voice* registerVoice() {
    SharedLibrary library("libflite_cmu_us_slt.so.1");
    cst_voice* (*reg)(const char* voxdir) = nullptr;
    if (!library.bind("register_cmu_us_slt", reg)) {
        std::fprintf(stderr, "no voice to speak with: %s\n", library.why().c_str());
        return nullptr;
    }
    return reg(nullptr);
}

// The static is initialised once, so a voice that failed to load stays null and later lines fail
// without another attempt. Call it with voiceMutex() held.
cst_voice* voice() {
    static cst_voice* v = [] {
        flite_init();
        cst_voice* loaded = registerVoice();
        if (loaded) flite_feat_set_float(loaded->features, "duration_stretch", kStretch);
        return loaded;
    }();
    return v;
}

std::vector<int16_t> trimmedAndLevelled(const short* samples, int count, int rate) {
    // This gives 163, so samples from -163 to 163 count as silence.
    const int threshold = int(kSilence * 32767);
    int first = 0, last = count - 1;
    while (first < count && std::abs(samples[first]) <= threshold) ++first;
    while (last > first && std::abs(samples[last]) <= threshold) --last;
    // Reached with no samples at all, or when nothing rises above the threshold.
    if (first >= count) return {};
    int peak = 1;
    for (int i = first; i <= last; ++i) peak = std::max(peak, std::abs(int(samples[i])));
    // The loudest sample lands near 23199: a peak of 8000 gives a gain of about 2.9, and a louder
    // peak of 32000 gives about 0.72.
    const double gain = kPeak * 32767.0 / peak;
    // The zeros already in place are the lead: 480 samples at 16,000 Hz, with 1280 more for the
    // tail.
    std::vector<int16_t> out(size_t(kLeadSeconds * rate), 0);
    out.reserve(out.size() + size_t(last - first + 1) + size_t(kTailSeconds * rate));
    for (int i = first; i <= last; ++i) out.push_back(int16_t(std::lround(std::clamp(samples[i] * gain, -32768.0, 32767.0))));
    out.resize(out.size() + size_t(kTailSeconds * rate), 0);
    return out;
}
}  // namespace

std::shared_ptr<AudioClip> FliteSynthesizer::speakNow(const std::string& text) {
    std::lock_guard<std::mutex> lock(voiceMutex());  // flite keeps global state
    cst_voice* v = voice();
    if (!v || text.empty()) return nullptr;
    cst_wave* wave = flite_text_to_wave(text.c_str(), v);
    if (!wave) return nullptr;
    std::vector<int16_t> samples = trimmedAndLevelled(wave->samples, wave->num_samples, wave->sample_rate);
    // Read before delete_wave() frees the wave.
    const int rate = wave->sample_rate;
    delete_wave(wave);
    if (samples.empty()) return nullptr;
    return AudioClip::spoken(text, std::move(samples), rate);
}

// worker_ is the last member declared, so the mutex, queues and flag exist before work() can touch
// them.
FliteSynthesizer::FliteSynthesizer() : worker_([this] { work(); }) {}

FliteSynthesizer::~FliteSynthesizer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Waits for a line already being synthesized; lines still queued are dropped.
    worker_.join();
}

void FliteSynthesizer::prepare(const std::string& text) {
    if (text.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A failed line counts as known too, so it is not tried again until it has been forgotten.
        if (lines_.count(text)) return;
        lines_[text] = Line{};
        order_.push_back(text);
        waiting_.push_back(text);
        forgetOldLines();
    }
    wake_.notify_one();
}

// Null means unknown, unfinished or failed; making() tells the unfinished case apart.
std::shared_ptr<AudioClip> FliteSynthesizer::clip(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = lines_.find(text);
    return it != lines_.end() && it->second.done ? it->second.clip : nullptr;
}

bool FliteSynthesizer::making(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = lines_.find(text);
    return it != lines_.end() && !it->second.done;
}

// Call with mutex_ held. Unfinished lines are stepped over, so the table can exceed kKeptLines:
// with 25 lines and the oldest unfinished, the oldest finished one goes instead.
void FliteSynthesizer::forgetOldLines() {
    // Only finished lines go; a clip still playing lives on in its audio source.
    for (auto it = order_.begin(); lines_.size() > kKeptLines && it != order_.end();) {
        auto line = lines_.find(*it);
        if (line != lines_.end() && line->second.done) {
            lines_.erase(line);
            it = order_.erase(it);
        } else {
            ++it;
        }
    }
}

void FliteSynthesizer::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_) return;
        // The newest request first: it is the question on the screen now.
        std::string text = waiting_.back();
        waiting_.pop_back();
        // Synthesis runs unlocked so that prepare(), clip() and making() do not block the frame
        // loop meanwhile.
        lock.unlock();
        std::shared_ptr<AudioClip> made = speakNow(text);
        lock.lock();
        if (auto it = lines_.find(text); it != lines_.end()) it->second = Line{true, std::move(made)};
        forgetOldLines();
    }
}
