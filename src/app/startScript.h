#pragma once
#include "engine/core/Component.h"

// Plays a scene's spoken introduction with the music turned down for two seconds; not while an
// ad is up.
class startScript : public Component {
public:
    COMPONENT_NAME(startScript)
    void start() override;

private:
    Routine introduce();
};
