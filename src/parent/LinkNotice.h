#pragma once
#include "engine/core/Component.h"

// A short line for the grown-up when a link could not be opened (no browser or mail program, one
// that would not start, or a link refused); the reason is in the log. Sits on an object that stays
// active and shows `line` for a few seconds.
class LinkNotice : public Component {
public:
    COMPONENT_NAME(LinkNotice)
    static constexpr const char* kText = "This device could not open the link";
    void start() override;
    void update(float dt) override;
    void dump(nlohmann::json& out) const override;

    Ref<GameObject> line;
    float showSeconds = 4;

private:
    float left_ = 0;
};
