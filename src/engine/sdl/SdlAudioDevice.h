#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;
class AudioClip;

// Sound through SDL_mixer: each audio source gets a mixer channel of its own the first time it
// plays, so a new clip on one source cuts off only that source. With no sound card it carries on
// silently, so the game runs the same in CI.
class SdlAudioDevice : public AudioDevice {
public:
    // Opening the sound card can take a noticeable part of a second (longer when there is none),
    // so the window opens it after its first frame: until start(), plays are held and those still
    // due then begin.
    explicit SdlAudioDevice(bool startNow = true);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void play(AudioSource& source) override;
    void stop(AudioSource& source) override;
    void volumeChanged(AudioSource& source) override;
    void sourceGone(AudioSource& source) override;
    void hold(bool held) override;

    void start();
    // False when even the silent driver could not open; then every call does nothing.
    bool open() const { return open_; }
    // Whether the mixer is sounding this source's channel right now.
    bool sounding(const AudioSource& source) const;
    // The source's channel volume, 0..128, or -1 when it has none.
    int channelVolume(const AudioSource& source) const;

private:
    int channelFor(AudioSource& source);
    bool owns(const AudioSource& source) const;
    Mix_Chunk* chunk(const std::string& file);
    // A spoken line lives in memory; its chunk is kept while the line is, and a few at most.
    Mix_Chunk* spokenChunk(const std::shared_ptr<AudioClip>& clip);
    static constexpr size_t kKeptSpokenLines = 4;

    bool started_ = false;
    bool held_ = false;
    bool open_ = false;
    bool startedSubsystem_ = false;
    std::vector<AudioSource*> waiting_;  // played before start()
#ifdef __EMSCRIPTEN__
    AudioSource* speaking_ = nullptr;  // whose line the browser's voice is saying
    // Played before their file was fetched: each starts when it arrives, if it is still playing.
    std::vector<AudioSource*> late_;
    void arrived(const std::string& file);
#endif
    std::vector<const AudioSource*> owners_;  // by channel
    std::map<std::string, Mix_Chunk*> chunks_;
    struct Spoken {
        std::weak_ptr<AudioClip> clip;
        Mix_Chunk* chunk;
    };
    std::vector<Spoken> spoken_;  // oldest first
};
