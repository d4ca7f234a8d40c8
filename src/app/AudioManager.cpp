#include "app/AudioManager.h"

#include "engine/StoredSettings.h"
#include "engine/World.h"

void AudioManager::awake() {
    if (!_instance) {
        _instance = this;
        world().keepAcrossScenes(gameObject());
    } else if (_instance != this) {
        world().destroy(gameObject());
    }
}

void AudioManager::start() {
    if (_instance != this) return;
    audioPlayer = get<AudioSource>();
    if (StoredSettings::getInt("Setsound") == 0) StoredSettings::setInt("Setsound", 1);
}

void AudioManager::onDestroy() {
    if (_instance == this) {
        _instance = nullptr;
        audioPlayer = nullptr;
    }
}

void AudioManager::playPopButton() {
    if (StoredSettings::getInt("Setsound") != 1) return;
    if (auto* source = audioPlayer.get()) source->play();
}
