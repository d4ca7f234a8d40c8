#pragma once
#include <map>
#include <string>

#include "ads/SuperAwesomeClient.h"
#include "ads/local/LocalAdInventory.h"
#include "engine/core/Component.h"

class LocalSuperAwesomeNetwork;

// One format of the local SuperAwesome network: ads by placement, events through one callback.
class LocalSuperAwesomeFormat : public SuperAwesome::Format {
public:
    LocalSuperAwesomeFormat(LocalSuperAwesomeNetwork& network, bool video) : network_(network), video_(video) {}
    void enableTestMode() override { testMode = true; }
    void disableTestMode() override { testMode = false; }
    void setOrientationLandscape() override { landscape = true; }
    void enableCloseButton() override { closeButton = true; }
    void load(int placementId) override;
    bool hasAdAvailable(int placementId) const override;
    void play(int placementId) override;
    void setCallback(SuperAwesome::Callback callback) override { callback_ = std::move(callback); }

    bool video() const { return video_; }
    // Sends an event to whatever callback is set when it arrives (a later frame).
    void report(int placementId, SuperAwesome::SAEvent event);

    bool testMode = false;
    bool landscape = false;
    bool closeButton = false;
    int loadRequests = 0;
    std::map<int, LocalAdInventory::Creative> loaded;  // by placement
    std::map<int, bool> loading;

private:
    friend class LocalSuperAwesomeNetwork;
    LocalSuperAwesomeNetwork& network_;
    bool video_;
    SuperAwesome::Callback callback_;
};

// A stand-in SuperAwesome network on this machine, behind the same client interface as the real
// library: interstitials and videos filled from what the publisher's server lists under
// "superawesome/", shown full screen over the game. `mode` makes it answer "fill", "no-fill"
// (the network's "empty"), "fail-load" or "fail-show".
class LocalSuperAwesomeNetwork : public Component, public SuperAwesome::Client {
public:
    COMPONENT_NAME(LocalSuperAwesomeNetwork)
    LocalSuperAwesomeFormat& interstitial() override { return interstitial_; }
    LocalSuperAwesomeFormat& video() override { return video_; }
    void dump(nlohmann::json& out) const override;

    std::string baseUrl;  // the publisher's ad folder, ending in "/"
    std::string mode = "fill";
    double latencySeconds = 0.5;
    double failedLoadLatencySeconds = 2;  // paces the controller's at-once retries
    double closeAfterSeconds = 2;

private:
    friend class LocalSuperAwesomeFormat;
    Routine fill(LocalSuperAwesomeFormat* format, int placementId);
    Routine later(LocalSuperAwesomeFormat* format, int placementId, SuperAwesome::SAEvent event);
    LocalSuperAwesomeFormat interstitial_{*this, false};
    LocalSuperAwesomeFormat video_{*this, true};
    int nextCreative_ = 0;
};
