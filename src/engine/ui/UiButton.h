#pragma once
#include <functional>

#include "engine/core/Component.h"

// A screen button: clicks when a press on its collider is released over it. The driver's
// `tapui` clicks it by name.
class UiButton : public Component {
public:
    COMPONENT_NAME(UiButton)
    explicit UiButton(std::function<void()> clicked = {}) : onClick(std::move(clicked)) {}
    void onPointerDown(Vec2 point) override;
    void onPointerUp(Vec2 point) override;
    void update(float dt) override;
    void click();
    void dump(nlohmann::json& out) const override;

    std::function<void()> onClick;
    bool interactable = true;  // when false it still covers what is beneath, but does not click
    bool held = false;   // pressed and not yet released: drawn a little smaller
    float pressTime = 0;
};
