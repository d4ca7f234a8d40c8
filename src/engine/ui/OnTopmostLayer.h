#pragma once
#include "engine/core/Component.h"

// Shows its object's sprite only while the pop-up it belongs to (the nearest object above it with a
// ModalLayer) is the topmost one open, so stacked pop-ups show one close button, the one that
// works.
class OnTopmostLayer : public Component {
public:
    COMPONENT_NAME(OnTopmostLayer)
    void update(float dt) override;
};
