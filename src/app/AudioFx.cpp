#include "app/AudioFx.h"

void AudioFx::start() {
    audioFx = get<AudioSource>();
    correctFx = AudioClip::load("audio/fx/correct");
    wrongFx = AudioClip::load("audio/fx/wrong");
}

void AudioFx::playCorrectAudio() {
    correctFx = AudioClip::load("audio/fx/correct");
    if (auto* source = audioFx.get()) source->playClip(correctFx);
}

void AudioFx::playWrongAudio() {
    wrongFx = AudioClip::load("audio/fx/wrong");
    if (auto* source = audioFx.get()) source->playClip(wrongFx);
}
