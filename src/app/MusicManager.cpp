/*
 * Makes one music component the app-wide instance and, when it awakes, plays or stops the
 * AudioSource beside it according to the saved "music" number.
 */
#include "app/MusicManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/storage/SaveStore.h"
#include "engine/core/SingleInstance.h"

MusicManager* MusicManager::instance(World& w) {
    MusicManager* m = SingleInstance<MusicManager>::in(w);
    if (!m)
        if (auto* found = w.findComponent<MusicManager>()) {
            SingleInstance<MusicManager>::claim(found, Keep::AcrossScenes);
            m = found;
        }
    return m;
}

void MusicManager::awake() {
    // The copy brought by a scene loaded again goes away without touching the music.
    if (!SingleInstance<MusicManager>::claim(this, Keep::AcrossScenes)) return;
    auto* source = get<AudioSource>();
    if (SaveStore::exists("music")) {
        musicOn = SaveStore::loadInt("music");
        // Zero means playing and any other number silent, so musicOn runs opposite to its name;
        // musicStatus is the one that is true while music plays. A saved 1 gives musicOn 1 and
        // musicStatus false.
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

void MusicManager::dump(nlohmann::json& out) const { out = {{"musicOn", musicOn}, {"musicStatus", musicStatus}}; }
