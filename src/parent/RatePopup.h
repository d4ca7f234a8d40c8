#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Value.h"

// Five stars and a rate button: four or five stars lead to the store page, fewer to the support
// mail, both through the parent gate and the settings menu's links.
class RatePopup : public Component {
public:
    COMPONENT_NAME(RatePopup)
    void dump(nlohmann::json& out) const override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void OnShowRatePopup(const Value& data);
    void goRateStar(int numStar);
    void RateBtn();
    void hideRatePopup();

    Ref<GameObject> RateUsPanel;
    std::array<Ref<GameObject>, 5> stars;
    std::string fillStar;   // picture of a chosen star
    std::string emptyStar;  // and of one not chosen
    int rateNum = 0;
};
