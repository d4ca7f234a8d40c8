/*
 * Plays the button pop from one instance that awake() claims and start() then checks.
 */
#include "app/AudioManager.h"

#include "engine/storage/StoredSettings.h"
#include "engine/core/SingleInstance.h"

AudioManager* AudioManager::instance(World& world) { return SingleInstance<AudioManager>::in(world); }

void AudioManager::awake() { SingleInstance<AudioManager>::claim(this, Keep::AcrossScenes); }

void AudioManager::start() {
    // A copy that lost the claim stops here, with its audioPlayer unset.
    if (instance(world()) != this) return;
    audioPlayer = get<AudioSource>();
    // Only 0 is raised to 1; any other stored value stays.
    if (StoredSettings::getInt("Setsound") == 0) StoredSettings::setInt("Setsound", 1);
}

void AudioManager::onDestroy() {
}

void AudioManager::playPopButton(World& world) {
    if (StoredSettings::getInt("Setsound") != 1) return;
    AudioManager* self = instance(world);
    if (auto* source = self ? self->audioPlayer.get() : nullptr) source->play();
}
