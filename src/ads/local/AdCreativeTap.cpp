/*
 * Gives the tap count as the component's whole dumped state.
 */
#include "ads/local/AdCreativeTap.h"

#include <nlohmann/json.hpp>

void AdCreativeTap::dump(nlohmann::json& out) const { out = {{"taps", taps}}; }
