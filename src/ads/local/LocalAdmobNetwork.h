#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobClient.h"
#include "engine/core/Component.h"

class LocalAdmobInterstitial;

// A stand-in AdMob network on this machine, behind the same client interface as the real
// library: it fills interstitials with the creatives the publisher's server lists under
// "admob/", after a short latency, and shows them full screen over the game. `mode` makes it
// answer "fill", "no-fill", "fail-load" or "fail-show".
class LocalAdmobNetwork : public Component, public Admob::Client {
public:
    COMPONENT_NAME(LocalAdmobNetwork)
    std::unique_ptr<Admob::InterstitialAd> createInterstitial(const std::string& adUnitId) override;
    void dump(nlohmann::json& out) const override;

    std::string baseUrl;  // the publisher's ad folder, ending in "/"
    std::string mode = "fill";
    double latencySeconds = 0.5;
    double closeAfterSeconds = 2;

    // What it was asked, for the tests and the driver.
    int loadRequests = 0;
    std::string lastContentRating;  // the request's "max_ad_content_rating"

private:
    friend class LocalAdmobInterstitial;
    Routine fill(Ref<LocalAdmobInterstitial> ad);
    Routine deliver(Ref<LocalAdmobInterstitial> ad, std::string failure);
    int nextCreative_ = 0;
};
