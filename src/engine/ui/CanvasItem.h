#pragma once
#include "engine/core/Component.h"

class Canvas;

// Places an object on its canvas, in canvas units. A top item sits at `offset` from its anchor,
// a point of the screen from (0, 0), the bottom-left corner, to (1, 1), the top-right, so it
// keeps to its edge whatever the window's shape. An item inside another item sits at `offset`
// from that item's centre and moves with it. Move items with moveTo(): a layout puts every item
// back where its anchor and offset say.
class CanvasItem : public Component {
public:
    COMPONENT_NAME(CanvasItem)
    CanvasItem() = default;
    CanvasItem(Vec2 screenAnchor, Vec2 fromAnchor) : anchor(screenAnchor), offset(fromAnchor) {}
    void awake() override;
    void dump(nlohmann::json& out) const override;

    // Where the item is, in canvas units.
    Vec2 canvasPosition() const;
    void moveTo(Vec2 canvasPoint);
    // Puts the object where the item says (and sizes a backdrop).
    void place();

    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;
    // A backdrop: its sprite keeps its shape and grows to cover the whole screen.
    bool cover = false;

private:
    Vec2 basePosition() const;  // where offset (0, 0) is: the anchor's point or the parent item
    Canvas* canvas() const;
    const CanvasItem* parentItem() const;
    Vec2 coverBase_;
};
