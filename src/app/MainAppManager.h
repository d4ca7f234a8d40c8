#pragma once
#include "engine/core/Component.h"

// Carries the chosen level from the level screen into the game scene; survives scene changes.
class MainAppManager : public Component {
public:
    COMPONENT_NAME(MainAppManager)
    static MainAppManager* Instance(World& world);
    void awake() override;
    void dump(nlohmann::json& out) const override;

    int getLevel() const { return levelNumber; }
    void setLevel(int num) { levelNumber = num; }

    int levelNumber = 0;
};
