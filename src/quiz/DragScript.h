#pragma once
#include "engine/core/Component.h"

// Makes its object follow the finger, and logs each step.
class DragScript : public Component {
public:
    COMPONENT_NAME(DragScript)
    void onPointerDown(Vec2 point) override;
    void onPointerDrag(Vec2 point) override;
    void onPointerUp(Vec2 point) override;

    Vec2 screenPoint;
    Vec2 offset;
    int spriteNumber = 0;
};
