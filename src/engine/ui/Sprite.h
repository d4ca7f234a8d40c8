#pragma once
#include <string>

#include "engine/ui/Color.h"
#include "engine/core/Component.h"

// A picture by resource path ("images/button"), drawn centred on its object at `size` world
// units (times the object's world scale), tinted by `color`.
class Sprite : public Component {
public:
    COMPONENT_NAME(Sprite)
    Sprite() = default;
    Sprite(std::string picture, Vec2 drawnSize, int drawingOrder = 0)
        : image(std::move(picture)), size(drawnSize), order(drawingOrder) {}
    void dump(nlohmann::json& out) const override;

    std::string image;
    Vec2 size{1, 1};
    Color color;
    int order = 0;
    bool visible = true;
};
