#include "app/startScript.h"

#include "app/Names.h"
#include "engine/audio/AudioSource.h"
#include "engine/speech/VoiceHold.h"
#include "engine/core/World.h"

void startScript::start() { startRoutine(introduce()); }

// An ad over the scene (one that came with the scene change) is not talked over: the welcome
// waits for its close.
Routine startScript::introduce() {
    VoiceHold& hold = world().services().get<VoiceHold>();
    if (hold.held()) co_await waitUntil([&hold] { return !hold.held(); });
    if (auto* voice = get<AudioSource>()) voice->play();
    if (auto* music = Names::need(world(), Obj::MusicManager)) {
        if (auto* source = music->get<AudioSource>()) source->setVolume(0.2f);
        co_await wait(2);
        if (auto* again = Names::need(world(), Obj::MusicManager))
            if (auto* source = again->get<AudioSource>()) source->setVolume(0.8f);
    }
}
