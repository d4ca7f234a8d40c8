#pragma once
#include "engine/core/Component.h"

// A component dragged on a canvas: the pointer's press, moves and release arrive as begin, drag
// and end in canvas units (in world units off a canvas). The end first reports the last move if
// no frame has seen it yet, so an item dropped in a quick flick is measured where it was let go.
class UiDragHandler : public Component {
public:
    virtual void onBeginDrag(Vec2 point) { (void)point; }
    virtual void onDrag(Vec2 point) { (void)point; }
    virtual void onEndDrag(Vec2 point) { (void)point; }

    void onPointerDown(Vec2 worldPoint) final;
    void onPointerDrag(Vec2 worldPoint) final;
    void onPointerUp(Vec2 worldPoint) final;

private:
    Vec2 toCanvas(Vec2 worldPoint) const;
    Vec2 lastDragged_;
};
