#pragma once
#include "engine/core/Component.h"

// A box of the multiplication table; a press selects it.
class tableScript : public Component {
public:
    COMPONENT_NAME(tableScript)
    void onPointerDown(Vec2 point) override;
    void dump(nlohmann::json& out) const override;

    int boxnumber = 0;
    int boxAnswer = 0;
    bool boxStatus = false;
};
