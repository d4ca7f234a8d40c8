#pragma once
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// The right and wrong sound effects of the game scene, on the scene's one AudioFx (the first copy
// wins). A new effect cuts off the one playing. Nothing plays in a world without one.
class AudioFx : public Component {
public:
    COMPONENT_NAME(AudioFx)
    static void playCorrectAudio(World& world);
    static void playWrongAudio(World& world);
    void awake() override;
    void start() override;

    Ref<AudioSource> audioFx;
    std::shared_ptr<AudioClip> correctFx, wrongFx;

private:
    void play(std::shared_ptr<AudioClip>& clip, const char* path);
};
