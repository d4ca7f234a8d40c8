#pragma once
#include <string>

#include "engine/ui/Color.h"
#include "engine/core/Component.h"

// A line of text drawn centred on its object. `size` is the letter height in world units; with
// `wrap` on, lines break at `wrapWidth` world units.
class Text : public Component {
public:
    COMPONENT_NAME(Text)
    enum class Align { Center, Left };
    void dump(nlohmann::json& out) const override;

    std::string text;
    Color color{0, 0, 0, 255};
    float size = 0.5f;
    bool bold = false;
    bool wrap = false;
    float wrapWidth = 8.0f;
    Align align = Align::Center;
    // When above 0, a line drawn wider than this many world units is shrunk to it (text from
    // outside, whose length the layout cannot know).
    float fitWidth = 0;
    int order = 0;
    bool visible = true;
};
