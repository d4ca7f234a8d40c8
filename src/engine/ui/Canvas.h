#pragma once
#include "engine/core/Component.h"

// A screen-space UI layer. Its units are those of a fixed reference resolution scaled to the
// screen: the reference rectangle fits the screen exactly in one direction and the canvas grows
// in the other, so at 16:9 it is 1920 x 1080 units on every window, and 50 units are always the
// same share of the picture. Canvas points run from (0, 0) at the screen's bottom-left corner
// to size() at the top-right, y up. Items under it carry a CanvasItem that places them.
class Canvas : public Component {
public:
    COMPONENT_NAME(Canvas)
    void awake() override { layout(); }
    void dump(nlohmann::json& out) const override;

    // World units of one canvas unit: the reference rectangle spans the design picture (so it
    // should have the picture's 16:9 shape).
    float worldPerUnit() const;
    // The whole screen in canvas units: the reference, widened or heightened to the screen.
    Vec2 size() const;
    Vec2 toWorld(Vec2 canvasPoint) const;
    Vec2 toCanvas(Vec2 worldPoint) const;
    // Places every item under the canvas again (the screen changed shape).
    void layout();
    // The canvas an object lives on, if any.
    static Canvas* of(const GameObject& object);

    Vec2 referenceResolution{1920, 1080};
};
