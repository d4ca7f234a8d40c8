#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// The "pop" of a pressed button anywhere in the app; survives scene changes.
class AudioManager : public Component {
public:
    COMPONENT_NAME(AudioManager)
    static AudioManager* instance(World& world);
    // Plays the button sound of the world's AudioManager when the stored setting "Setsound" is 1.
    static void playPopButton(World& world);
    void awake() override;
    void start() override;
    void onDestroy() override;

    Ref<AudioSource> audioPlayer;
};
