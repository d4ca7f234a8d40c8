#pragma once
#include "engine/core/Component.h"

// A press on the question board says the question again, as the speaker button beside it does.
class RepeatQuestion : public Component {
public:
    COMPONENT_NAME(RepeatQuestion)
    void onPointerDown(Vec2 point) override;
};
