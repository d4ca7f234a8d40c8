#pragma once
#include "engine/core/Component.h"

class AudioSource;

// The background music for the whole app, on or off by the child's saved choice ("music").
class MusicManager : public Component {
public:
    COMPONENT_NAME(MusicManager)
    // The registered instance; when none is, the first one in the loaded scenes becomes it.
    static MusicManager* instance(World& world);
    void awake() override;
    void dump(nlohmann::json& out) const override;

    int musicOn = 0;
    bool musicStatus = false;
};
