#pragma once
#include "engine/core/Component.h"

// A pop-up or full-screen overlay (the parent gate, an ad, the promo panel): while its object is
// active, touches reach only what lies inside it; everything beneath is blocked, even where the
// overlay draws nothing. With several open, the highest `order` wins, then the newest.
class ModalLayer : public Component {
public:
    COMPONENT_NAME(ModalLayer)
    explicit ModalLayer(int layerOrder = 0) : order(layerOrder) {}
    void dump(nlohmann::json& out) const override;
    int order = 0;
};
