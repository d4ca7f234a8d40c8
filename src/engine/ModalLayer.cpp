/*
 * Reports the layer's order as a one-entry JSON object.
 */
#include "engine/ModalLayer.h"

#include <nlohmann/json.hpp>

void ModalLayer::dump(nlohmann::json& out) const { out = {{"order", order}}; }
