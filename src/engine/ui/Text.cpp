/*
 * Writes the text and its main drawing settings as JSON.
 */
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

void Text::dump(nlohmann::json& out) const {
    out = {{"text", text}, {"color", color.hex()}, {"order", order}, {"wrap", wrap}, {"size", size},
           {"visible", visible}};
}
