/*
 * Keeps the playing state of a source in world time and passes changes on to the world's audio
 * device. Whether a clip has run out is worked out on demand from its start time, so the answer
 * never depends on the device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

void AudioSource::play() {
    if (!clip) return;
    playing_ = true;
    startedAt_ = world().time();
    world().recordSound(gameObject()->name, clip->resource, clip->text);
    world().audio().play(*this);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    world().audio().stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    // playing_ stays set after a clip runs out, so a later stop() still reaches the device.
    return loop || world().time() - startedAt_ < clip->length;
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    world().audio().volumeChanged(*this);
}

void AudioSource::setDuck(float factor) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    // Compared after clamping, so repeating a factor does not bother the device.
    if (factor == duck_) return;
    duck_ = factor;
    world().audio().volumeChanged(*this);
}

void AudioSource::onDestroy() { world().audio().sourceGone(*this); }

void AudioSource::dump(nlohmann::json& out) const {
    out = {{"clip", clip ? clip->resource : ""}, {"playing", isPlaying()}, {"volume", volume_}, {"duck", duck_}, {"loop", loop}};
    if (clip && !clip->text.empty()) out["text"] = clip->text;
}
