#pragma once
#include <functional>

#include "engine/core/Component.h"

// Takes a tap on an ad's picture: the network may count it as a click, but nothing opens and
// nothing on the screen moves (a children's app is never left through an ad).
class AdCreativeTap : public Component {
public:
    COMPONENT_NAME(AdCreativeTap)
    explicit AdCreativeTap(std::function<void()> tapped = {}) : onTap(std::move(tapped)) {}
    void onPointerUp(Vec2) override {
        ++taps;
        if (onTap) onTap();
    }
    void dump(nlohmann::json& out) const override;

    std::function<void()> onTap;
    int taps = 0;
};
