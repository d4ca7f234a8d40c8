#pragma once
#include "engine/Component.h"

// Fades an object and everything under it: 0 hidden, 1 shown.
class AlphaGroup : public Component {
public:
    COMPONENT_NAME(AlphaGroup)
    explicit AlphaGroup(float alpha = 1) : alpha(alpha) {}
    void dump(nlohmann::json& out) const override;
    float alpha = 1;
};
