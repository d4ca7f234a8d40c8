#pragma once
#include "ads/SuperAwesomeClient.h"
#include "engine/Component.h"
#include "engine/Hook.h"
#include "engine/Value.h"

// Drives the SuperAwesome network for the scheduler: interstitials and videos by placement, one
// readiness flag for both, the next load after every event, and the end of each ad turn.
class SuperAwesomeScript : public Component {
public:
    COMPONENT_NAME(SuperAwesomeScript)
    static inline Hook AdsClosed;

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

private:
    void handle(SuperAwesome::Format& format, int placementId, SuperAwesome::SAEvent event);
};
