/*
 * Writes the sprite's drawing state as JSON, colour in hex.
 */
#include "engine/ui/Sprite.h"

#include <nlohmann/json.hpp>

void Sprite::dump(nlohmann::json& out) const {
    out = {{"image", image}, {"color", color.hex()}, {"order", order}, {"w", size.x}, {"h", size.y},
           {"visible", visible}};
}
