/*
 * Plays the two answer sounds through one AudioSource, which start() looks up on the same object.
 */
#include "app/AudioFx.h"

#include "engine/core/SingleInstance.h"

void AudioFx::awake() { SingleInstance<AudioFx>::claim(this, Keep::WithScene); }

void AudioFx::start() {
    audioFx = get<AudioSource>();
    correctFx = AudioClip::load("audio/fx/correct");
    wrongFx = AudioClip::load("audio/fx/wrong");
}

void AudioFx::play(std::shared_ptr<AudioClip>& clip, const char* path) {
    // Loads by path on every play and stores the result in the caller's member, so playing does
    // not depend on start() having filled it.
    clip = AudioClip::load(path);
    if (auto* source = audioFx.get()) source->playClip(clip);
}

void AudioFx::playCorrectAudio(World& world) {
    if (auto* fx = SingleInstance<AudioFx>::in(world)) fx->play(fx->correctFx, "audio/fx/correct");
}

void AudioFx::playWrongAudio(World& world) {
    if (auto* fx = SingleInstance<AudioFx>::in(world)) fx->play(fx->wrongFx, "audio/fx/wrong");
}
