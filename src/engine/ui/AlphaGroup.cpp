/*
 * Reports the group's opacity and touch flag as JSON.
 */
#include "engine/ui/AlphaGroup.h"

#include <nlohmann/json.hpp>

void AlphaGroup::dump(nlohmann::json& out) const { out = {{"alpha", alpha}, {"interactable", interactable}}; }
