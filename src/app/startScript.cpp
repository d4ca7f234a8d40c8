/*
 * Sets the music to 0.2 beside the voice, then a coroutine sets 0.8, however long the voice runs.
 */
#include "app/startScript.h"

#include "engine/AudioSource.h"
#include "engine/World.h"

void startScript::start() {
    if (auto* voice = get<AudioSource>()) voice->play();
    if (auto* music = find("MusicManager")) {
        if (auto* source = music->get<AudioSource>()) source->setVolume(0.2f);
        startRoutine(backaudiovolume());
    }
}

Routine startScript::backaudiovolume() {
    co_await wait(2);
    // Looked up afresh, since the object may have gone during the wait.
    if (auto* music = find("MusicManager"))
        if (auto* source = music->get<AudioSource>()) source->setVolume(0.8f);
}
