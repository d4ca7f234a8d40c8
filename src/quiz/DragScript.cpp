/*
 * Moves its object with the pointer, keeping the gap measured at the press.
 */
#include "quiz/DragScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void DragScript::onPointerDown(Vec2 point) {
    // Without this gap the object would jump to the pointer on the first drag.
    offset = gameObject()->worldPosition() - point;
    Log::line("drag start " + gameObject()->name);
}

void DragScript::onPointerDrag(Vec2 point) {
    gameObject()->setWorldPosition(point + offset);
    Log::line("dragging " + gameObject()->name);
}

void DragScript::onPointerUp(Vec2) { Log::line("drag end " + gameObject()->name); }
