/*
 * Turns world-space pointer events into canvas-space drag calls, remembering the last point
 * reported so that a release elsewhere yields one more drag before the end.
 */
#include "engine/ui/UiDragHandler.h"

#include "engine/ui/Canvas.h"

Vec2 UiDragHandler::toCanvas(Vec2 worldPoint) const {
    Canvas* c = gameObject() ? Canvas::of(*gameObject()) : nullptr;
    return c ? c->toCanvas(worldPoint) : worldPoint;
}

void UiDragHandler::onPointerDown(Vec2 worldPoint) {
    lastDragged_ = worldPoint;
    onBeginDrag(toCanvas(worldPoint));
}

void UiDragHandler::onPointerDrag(Vec2 worldPoint) {
    lastDragged_ = worldPoint;
    onDrag(toCanvas(worldPoint));
}

void UiDragHandler::onPointerUp(Vec2 worldPoint) {
    // A release at the last reported point adds no second onDrag.
    if (!(worldPoint == lastDragged_)) onDrag(toCanvas(worldPoint));
    // The drag may have ended the item's object already.
    if (gameObject() && !gameObject()->destroyed()) onEndDrag(toCanvas(worldPoint));
}
