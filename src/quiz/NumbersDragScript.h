#pragma once
#include <string>

#include "engine/core/Component.h"

// A number the child drags; on release it tells its game, which decides where it lands.
class NumbersDragScript : public Component {
public:
    COMPONENT_NAME(NumbersDragScript)
    void onPointerDown(Vec2 point) override;
    void onPointerDrag(Vec2 point) override;
    void onPointerUp(Vec2 point) override;
    void dump(nlohmann::json& out) const override;

    Vec2 screenPoint;
    Vec2 offset;
    std::string currentGame;  // set in the template: "indecrease"
    int btnNum = 0;
};
