#include "engine/ui/CanvasItem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

void CanvasItem::awake() {
    if (auto* s = get<Sprite>()) coverBase_ = s->size;
    place();
}

Canvas* CanvasItem::canvas() const { return gameObject() ? Canvas::of(*gameObject()) : nullptr; }

const CanvasItem* CanvasItem::parentItem() const {
    for (const GameObject* a = gameObject()->parent(); a; a = a->parent()) {
        if (a->get<Canvas>()) return nullptr;
        if (auto* item = a->get<CanvasItem>()) return item;
    }
    return nullptr;
}

Vec2 CanvasItem::basePosition() const {
    if (const CanvasItem* up = parentItem()) return up->canvasPosition();
    Canvas* c = canvas();
    Vec2 s = c ? c->size() : Vec2{};
    return Vec2{anchor.x * s.x, anchor.y * s.y};
}

Vec2 CanvasItem::canvasPosition() const { return basePosition() + offset; }

// Set from the base, not moved by a difference, so a far move and the move back end exactly where
// they should; a point that is no number leaves the item where it is.
void CanvasItem::moveTo(Vec2 canvasPoint) {
    if (std::isnan(canvasPoint.x) || std::isnan(canvasPoint.y)) return;
    offset = canvasPoint - basePosition();
    place();
}

void CanvasItem::place() {
    Canvas* c = canvas();
    if (!c) return;
    gameObject()->setWorldPosition(c->toWorld(canvasPosition()));
    if (auto* s = get<Sprite>(); cover && s) {
        if (coverBase_.x <= 0 || coverBase_.y <= 0) coverBase_ = s->size;
        if (coverBase_.x <= 0 || coverBase_.y <= 0) return;
        Vec2 screen = c->size() * c->worldPerUnit();
        // a hair larger, so rounding never leaves a line of the window's edge uncovered
        float k = std::max(screen.x / coverBase_.x, screen.y / coverBase_.y) * 1.005f;
        s->size = coverBase_ * k;
    }
}

void CanvasItem::dump(nlohmann::json& out) const {
    Vec2 p = canvasPosition();
    out = {{"canvasX", p.x}, {"canvasY", p.y}, {"anchor", {anchor.x, anchor.y}}, {"offset", {offset.x, offset.y}}};
}
