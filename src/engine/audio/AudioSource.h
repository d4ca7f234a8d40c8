#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// Plays one clip at a time; playing a new clip cuts off the one before.
class AudioSource : public Component {
public:
    COMPONENT_NAME(AudioSource)
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<AudioClip> startClip, bool looping = false)
        : clip(std::move(startClip)), loop(looping) {}
    void dump(nlohmann::json& out) const override;
    void onDestroy() override;

    void play();
    void playClip(std::shared_ptr<AudioClip> newClip) {
        clip = std::move(newClip);
        play();
    }
    void stop();
    bool isPlaying() const;
    float volume() const { return volume_; }
    void setVolume(float v);
    // Turned down for a while (the music under a spoken line) without touching its volume.
    void setDuck(float factor);
    float duck() const { return duck_; }
    float effectiveVolume() const { return volume_ * duck_; }
    double startedAt() const { return startedAt_; }

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    int channel = -1;  // the mixer's, kept by the window back-end

private:
    float volume_ = 1;
    float duck_ = 1;
    bool playing_ = false;
    double startedAt_ = 0;
};
