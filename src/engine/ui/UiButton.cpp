/*
 * Turns a press and release into a click, which can also be called directly.
 */
#include "engine/ui/UiButton.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Collider.h"
#include "engine/core/GameObject.h"

void UiButton::onPointerDown(Vec2) {
    held = true;
    pressTime = 0;
}

void UiButton::onPointerUp(Vec2 point) {
    bool wasHeld = held;
    held = false;
    // Without a collider, a release anywhere clicks.
    auto* col = get<Collider>();
    if (wasHeld && (!col || col->contains(point))) click();
}

void UiButton::update(float dt) { pressTime += dt; }

void UiButton::click() {
    if (!interactable || !onClick) return;
    // The copy keeps the running function alive if onClick goes away.
    auto fn = onClick;  // the click may destroy this button
    fn();
}

void UiButton::dump(nlohmann::json& out) const { out = {{"interactable", interactable}}; }
