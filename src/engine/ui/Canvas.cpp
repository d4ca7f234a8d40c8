#include "engine/ui/Canvas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/Camera.h"
#include "engine/ui/CanvasItem.h"
#include "engine/core/World.h"

namespace {
void placeAll(const GameObject& o) {
    for (GameObject* child : o.children()) {
        if (child->destroyed()) continue;
        if (auto* item = child->get<CanvasItem>()) item->place();
        placeAll(*child);
    }
}
}  // namespace

float Canvas::worldPerUnit() const { return 2 * Camera::kHalfHeight / std::max(referenceResolution.y, 1.0f); }

Vec2 Canvas::size() const {
    // The screen shows the design picture letterboxed, and more of the world in its longer
    // direction; the canvas spans all of it. Worked out in whole numbers where they are whole, so
    // a 16:9 screen gives exactly the reference.
    Vec2 px = world().screenSize();
    Vec2 ref{std::max(referenceResolution.x, 1.0f), std::max(referenceResolution.y, 1.0f)};
    if (px.x * ref.y >= px.y * ref.x) return {ref.y * px.x / px.y, ref.y};
    return {ref.x, ref.x * px.y / px.x};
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
    for (const GameObject* a = &object; a; a = a->parent())
        if (auto* c = a->get<Canvas>()) return c;
    return nullptr;
}

void Canvas::dump(nlohmann::json& out) const {
    Vec2 s = size();
    out = {{"reference", {referenceResolution.x, referenceResolution.y}}, {"width", s.x}, {"height", s.y}};
}
