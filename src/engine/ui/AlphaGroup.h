#pragma once
#include "engine/core/Component.h"

// Fades an object and everything under it: 0 hidden, 1 shown. Nothing under a group at alpha 0,
// or under one that is not interactable, takes a touch.
class AlphaGroup : public Component {
public:
    COMPONENT_NAME(AlphaGroup)
    explicit AlphaGroup(float startAlpha = 1) : alpha(startAlpha) {}
    void dump(nlohmann::json& out) const override;
    float alpha = 1;
    bool interactable = true;
};
