#pragma once
#include "ads/AdNetwork.h"
#include "ads/SuperAwesomeClient.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Value.h"

// Drives the SuperAwesome network for the scheduler: interstitials and videos by placement, one
// readiness flag for both, the next load after every event, and the end of each ad turn.
class SuperAwesomeScript : public Component, public AdNetwork {
public:
    COMPONENT_NAME(SuperAwesomeScript)
    // Raised for the scheduler, in this controller's world.
    struct Hooks {
        Hook AdsClosed;
    };
    static Hooks& hooks(World& world);

    bool ready() const override { return canShowAds; }
    void pauseBanner() override { OnTEmpHideBannerAds(); }
    void resumeBanner() override { OnTEmpShowBannerAds(); }

    void onEnable() override;
    void onDisable() override;
    void dump(nlohmann::json& out) const override;

    void OnLoadAll();
    void OnLoadDSAVideoAds();
    void OnLoadSAInterstitial();
    void OnShowSuperAVideo();
    void ShowSuperAInterstitial();
    void ShowSuperABanner();
    void OnTEmpShowBannerAds();
    void OnTEmpHideBannerAds();
    void OnNetWorkCheck(const Value& available);
    void OnInterstitialEvent(int placementId, SuperAwesome::SAEvent event);
    void OnVideoEvent(int placementId, SuperAwesome::SAEvent event);

    // Scene values (from the publisher's settings).
    int placementIdBanner = 0;  // no SuperAwesome banner is shown
    int placementIdInterstitial = 0;
    int placementIdVideo = 0;
    bool TestMode = true;
    SuperAwesome::Client* client = nullptr;  // the network's client library

    bool canShowAds = false;
    bool IsNetworkAvail = false;

    // A format that keeps failing to load is asked again after a pause that doubles with each
    // failure, up to the longest; a loaded ad starts it over.
    static constexpr double kFirstRetry = 2;
    static constexpr double kLongestRetry = 300;
    double interstitialRetry = kFirstRetry, videoRetry = kFirstRetry;

private:
    void handle(SuperAwesome::Format& format, double& retry, int placementId, SuperAwesome::SAEvent event);
    Routine retryLoad(SuperAwesome::Format* format, int placementId, double seconds);
};
