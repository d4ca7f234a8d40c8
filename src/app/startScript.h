#pragma once
#include "engine/Component.h"

// Plays a scene's spoken introduction with the music turned down for two seconds.
class startScript : public Component {
public:
    COMPONENT_NAME(startScript)
    void start() override;

private:
    Routine backaudiovolume();
};
