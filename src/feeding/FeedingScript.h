#pragma once
#include <string>

#include "engine/core/Component.h"

class AlphaGroup;

// The feeding scene's manager: which tray of treats is out, and whether the pet has eaten.
class FeedingScript : public Component {
public:
    COMPONENT_NAME(FeedingScript)
    void start() override;
    void dump(nlohmann::json& out) const override;

    // "BiscuitsBtn", "FruitsBtn" or "VeggiesBtn" brings out that tray and puts the others away.
    void setTreats(const std::string& name);
    void homeBtn();

    Ref<GameObject> TreatsBiscuits, TreatsFruits, TreatsVeggies;
    Ref<GameObject> foodtoEat;  // not used
    bool feeded = false;
};
