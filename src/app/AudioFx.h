#pragma once
#include <memory>

#include "engine/AudioSource.h"
#include "engine/Component.h"

// The right and wrong sound effects of the game scene. A new effect cuts off the one playing.
class AudioFx : public Component {
public:
    COMPONENT_NAME(AudioFx)
    static void playCorrectAudio();
    static void playWrongAudio();
    void start() override;

    static inline Ref<AudioSource> audioFx;
    static inline std::shared_ptr<AudioClip> correctFx, wrongFx;
};
