#pragma once
#include <string>

#include "engine/core/Component.h"

// Probes once, on its first frame, whether the device reaches the internet, and announces the
// answer as "OnNetWorkCheck".
class NetWorkCheck : public Component {
public:
    COMPONENT_NAME(NetWorkCheck)
    void start() override;
    void dump(nlohmann::json& out) const override;

    std::string url;  // the probe page (from the publisher's settings)
    // The download service's limits: a slow answer only delays the result, a stuck one ends.
    double timeoutSeconds = 15;
    size_t maxBytes = 1u << 20;

private:
    Routine checkInternetConnection();
};
