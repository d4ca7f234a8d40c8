/*
 * Maps between canvas units, measured from a corner, and world units, centred on zero, and places
 * the items below a canvas. worldPerUnit() fits the reference resolution inside the design
 * picture; size() divides the visible world by that scale, so a longer screen gains canvas units
 * instead of stretching them. layout() places each parent before its children.
 */
#include "engine/Canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/CanvasItem.h"
#include "engine/World.h"

namespace {
// The visible world, in world units: the design picture is letterboxed into the screen, so the
// screen shows at least the picture and more in the direction it is longer.
Vec2 screenInWorld(const World& w) {
    Vec2 px = w.screenSize();
    // The tighter axis decides: a screen twice as wide as the picture's shape shows the full
    // height and twice the width.
    float perUnit = std::min(px.x / (2 * Camera::kHalfWidth), px.y / (2 * Camera::kHalfHeight));
    return {px.x / perUnit, px.y / perUnit};
}

void placeAll(const GameObject& o) {
    for (GameObject* child : o.children()) {
        if (child->destroyed()) continue;
        if (auto* item = child->get<CanvasItem>()) item->place();
        placeAll(*child);
    }
}
}  // namespace

float Canvas::worldPerUnit() const {
    // At least 1, so a zero reference never divides by zero.
    float refW = std::max(referenceResolution.x, 1.0f), refH = std::max(referenceResolution.y, 1.0f);
    return std::min(2 * Camera::kHalfWidth / refW, 2 * Camera::kHalfHeight / refH);
}

Vec2 Canvas::size() const {
    Vec2 visible = screenInWorld(world());
    float k = worldPerUnit();
    return {visible.x / k, visible.y / k};
}

Vec2 Canvas::toWorld(Vec2 p) const {
    Vec2 half = size() * 0.5f;
    return (p - half) * worldPerUnit();
}

Vec2 Canvas::toCanvas(Vec2 w) const { return w * (1.0f / worldPerUnit()) + size() * 0.5f; }

void Canvas::layout() {
    if (GameObject* o = gameObject()) placeAll(*o);
}

Canvas* Canvas::of(const GameObject& object) {
    // Starts at the object itself, so the nearest canvas wins.
    for (const GameObject* a = &object; a; a = a->parent())
        if (auto* c = a->get<Canvas>()) return c;
    return nullptr;
}

void Canvas::dump(nlohmann::json& out) const {
    Vec2 s = size();
    out = {{"reference", {referenceResolution.x, referenceResolution.y}}, {"width", s.x}, {"height", s.y}};
}
