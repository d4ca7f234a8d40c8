#pragma once
#include "engine/core/Component.h"

// Counts the questions solved during this visit of the game scene.
class ScoreManager : public Component {
public:
    COMPONENT_NAME(ScoreManager)
    static ScoreManager* Instance(World& world);
    void awake() override;
    void dump(nlohmann::json& out) const override;
    void increaseQuestionNumber() { ++questionNumber; }

    int questionNumber = 0;
};
