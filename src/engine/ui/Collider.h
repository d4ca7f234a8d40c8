#pragma once
#include "engine/core/Component.h"

// A touch area: a box (size) or a circle (radius), centred on the object, scaled with it.
class Collider : public Component {
public:
    COMPONENT_NAME(Collider)
    enum class Shape { Box, Circle };
    static Collider* box(GameObject& o, Vec2 size);
    static Collider* circle(GameObject& o, float radius);
    void dump(nlohmann::json& out) const override;
    bool contains(Vec2 point) const;

    Shape shape = Shape::Box;
    Vec2 size{1, 1};
    float radius = 0.5f;
    bool enabled = true;
};
