/*
 * Adds touch areas to objects and tests points against them, using the object's world position and
 * scale at the moment of the test.
 */
#include "engine/ui/Collider.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

Collider* Collider::box(GameObject& o, Vec2 size) {
    auto* c = o.add<Collider>();
    c->shape = Shape::Box;
    c->size = size;
    return c;
}

Collider* Collider::circle(GameObject& o, float radius) {
    auto* c = o.add<Collider>();
    c->shape = Shape::Circle;
    c->radius = radius;
    return c;
}

bool Collider::contains(Vec2 p) const {
    Vec2 c = gameObject()->worldPosition();
    Vec2 s = gameObject()->worldScale();
    if (shape == Shape::Circle) {
        // Uneven scale keeps it a circle: radius 0.5 at scale (2, -3) reaches 1.5.
        float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
        return distance(p, c) <= r;
    }
    // Half extents, edges included; fabs keeps a mirrored object touchable.
    return std::fabs(p.x - c.x) <= size.x * std::fabs(s.x) / 2 && std::fabs(p.y - c.y) <= size.y * std::fabs(s.y) / 2;
}

void Collider::dump(nlohmann::json& out) const {
    out = {{"shape", shape == Shape::Box ? "box" : "circle"}, {"enabled", enabled}};
}
