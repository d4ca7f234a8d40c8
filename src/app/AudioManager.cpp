#include "app/AudioManager.h"

#include "engine/StoredSettings.h"
#include "engine/SingleInstance.h"

AudioManager* AudioManager::instance() { return SingleInstance<AudioManager>::current(); }

void AudioManager::awake() { SingleInstance<AudioManager>::claim(this, Keep::AcrossScenes); }

void AudioManager::start() {
    if (instance() != this) return;
    audioPlayer = get<AudioSource>();
    if (StoredSettings::getInt("Setsound") == 0) StoredSettings::setInt("Setsound", 1);
}

void AudioManager::onDestroy() {
    if (instance() == this) audioPlayer = nullptr;
}

void AudioManager::playPopButton() {
    if (StoredSettings::getInt("Setsound") != 1) return;
    if (auto* source = audioPlayer.get()) source->play();
}
