/*
 * Writes the overlay's order as JSON for inspection.
 */
#include "engine/ui/ModalLayer.h"

#include <nlohmann/json.hpp>

void ModalLayer::dump(nlohmann::json& out) const { out = {{"order", order}}; }
