#include "app/MusicManager.h"

#include <nlohmann/json.hpp>

#include "engine/AudioSource.h"
#include "engine/SaveStore.h"
#include "engine/World.h"

MusicManager* MusicManager::instance() {
    if (!_instance) {
        if (auto* w = World::current()) {
            if (auto* found = w->findComponent<MusicManager>()) {
                _instance = found;
                w->keepAcrossScenes(found->gameObject());
            }
        }
    }
    return _instance;
}

void MusicManager::awake() {
    if (!_instance) {
        _instance = this;
        world().keepAcrossScenes(gameObject());
    } else if (_instance != this) {
        // The copy brought by a scene loaded again goes away without touching the music.
        world().destroy(gameObject());
        return;
    }
    auto* source = get<AudioSource>();
    if (SaveStore::exists("music")) {
        musicOn = SaveStore::loadInt("music");
        if (musicOn != 0) {
            if (source) source->stop();
            musicStatus = false;
        } else {
            if (source) source->play();
            musicStatus = true;
        }
    } else {
        musicOn = 0;
        SaveStore::saveInt("music", 0);
        if (source) source->play();
        musicStatus = true;
    }
}

void MusicManager::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void MusicManager::dump(nlohmann::json& out) const { out = {{"musicOn", musicOn}, {"musicStatus", musicStatus}}; }
