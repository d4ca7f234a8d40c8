// The desktop voice: lines made on the worker thread, shaped like the recorded clips, kept for a
// repeat, and played through the mixer like any clip.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/FliteSynthesizer.h"

namespace {
// Polls the way a frame loop would, until the line is made or a generous limit passes.
std::shared_ptr<AudioClip> waitFor(FliteSynthesizer& voice, const std::string& text) {
    for (int i = 0; i < 1000 && voice.making(text); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return voice.clip(text);
}

int peakOf(const AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}
}  // namespace

TEST(FliteSynthesizer, MakesALineOffTheCallingThreadInTheFormOfTheRecordedClips) {
    FliteSynthesizer voice;
    const std::string line = "Tap the correct answer.";
    voice.prepare(line);
    EXPECT_EQ(voice.clip("never asked"), nullptr);
    EXPECT_FALSE(voice.making("never asked"));
    auto clip = waitFor(voice, line);
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(voice.making(line));
    EXPECT_EQ(clip->text, line);
    EXPECT_EQ(clip->resource, AudioClip::kSpokenResource);
    EXPECT_GT(clip->sampleRate, 0);
    EXPECT_DOUBLE_EQ(clip->length, double(clip->samples.size()) / clip->sampleRate);
    // Levelled to -3 dBFS, trimmed to a 30 ms lead of silence.
    EXPECT_NEAR(peakOf(*clip), 0.708 * 32767, 60);
    const size_t lead = size_t(0.03 * clip->sampleRate);
    for (size_t i = 0; i < lead; ++i) ASSERT_EQ(clip->samples[i], 0) << i;
    EXPECT_NE(*std::max_element(clip->samples.begin() + long(lead), clip->samples.begin() + long(lead) + 40), 0);
    // The same voice at the same pace as the recorded prompt: close to its length.
    const double recorded = AudioClip::load("audio/questions/tap-the-correct-answer")->length;
    EXPECT_NEAR(clip->length, recorded, 0.15 * recorded);
    // Asked again: the same clip, at once.
    voice.prepare(line);
    EXPECT_FALSE(voice.making(line));
    EXPECT_EQ(voice.clip(line), clip);
}

TEST(FliteSynthesizer, KeepsTheLastLinesAndNothingForAnEmptyOne) {
    FliteSynthesizer voice;
    voice.prepare("");
    EXPECT_FALSE(voice.making(""));
    EXPECT_EQ(voice.clip(""), nullptr);
    std::vector<std::string> lines;
    for (size_t i = 0; i < FliteSynthesizer::kKeptLines + 4; ++i) lines.push_back("Number " + std::to_string(i) + ".");
    for (auto& l : lines) {
        voice.prepare(l);
        ASSERT_NE(waitFor(voice, l), nullptr) << l;
    }
    EXPECT_EQ(voice.clip(lines.front()), nullptr) << "the oldest lines are let go";
    EXPECT_NE(voice.clip(lines.back()), nullptr);
}

TEST(FliteSynthesizer, ASpokenLinePlaysThroughTheMixerWithItsSourcesVolume) {
    World w;
    auto owned = std::make_unique<SdlAudioDevice>();
    SdlAudioDevice* device = owned.get();
    w.setAudioDevice(std::move(owned));
    ASSERT_TRUE(device->open());
    auto clip = FliteSynthesizer::speakNow("Let's count to three.");
    ASSERT_NE(clip, nullptr);
    auto* voice = w.create("voice")->add<AudioSource>();
    voice->setVolume(0.5f);
    voice->playClip(clip);
    EXPECT_TRUE(device->sounding(*voice));
    EXPECT_EQ(device->channelVolume(*voice), MIX_MAX_VOLUME / 2);
    voice->setDuck(0.5f);
    EXPECT_EQ(device->channelVolume(*voice), MIX_MAX_VOLUME / 4);
    // A silent line (the headless kind) plays nothing and breaks nothing.
    auto* other = w.create("other")->add<AudioSource>();
    other->playClip(AudioClip::spokenSilently("quiet", 1.0));
    EXPECT_FALSE(device->sounding(*other));
    EXPECT_TRUE(other->isPlaying()) << "it still takes its time";
    w.setAudioDevice(nullptr);
}
