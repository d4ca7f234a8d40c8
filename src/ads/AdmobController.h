#pragma once
#include <memory>
#include <string>

#include "ads/AdNetwork.h"
#include "ads/AdmobClient.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"

// Drives the AdMob network for the scheduler: one interstitial ad object for the whole run,
// loaded at start, shown when asked, reloaded shortly after each show. Every request asks for
// content rated for general audiences.
class AdmobController : public Component, public AdNetwork {
public:
    COMPONENT_NAME(AdmobController)
    // Raised for the scheduler, in this controller's world.
    struct Hooks {
        Hook InterstitualNotLoaded, AdsClosed, BannerNotLoaded;
    };
    static Hooks& hooks(World& world);

    bool ready() const override { return admobInterstitualReceived; }
    void pauseBanner() override { OnTempHideBanner(); }
    void resumeBanner() override { OnTempShowBanner(); }

    void onEnable() override;
    void onDisable() override;
    void dump(nlohmann::json& out) const override;

    void OnSetupAdmob();
    void HandleLoadAdmobInterstitual();
    void HandleShowAdmobInterstitual();
    void HandleStartBanners();
    void HandleInitAds();
    void OnTempShowBanner();
    void OnTempHideBanner();
    void HandleinterstitialReceivedAdEvent();
    void HandleinterstitialFailReceivedAdEvent(const std::string& message);
    void OnInterstitialClosedHandler();
    void HandleinterstitialFailedToShowAdEvent(const std::string& message);

    // Scene values (from the publisher's settings).
    std::string admobAndroidBanner, admobAndroidInterstitual, admobIOSBanner, admobIOSInterstitual;
    std::string buildPlatform = "Android";  // the platform the ad identifiers are chosen for
    Admob::Client* client = nullptr;         // the network's client library

    bool admobInterstitualReceived = false;
    std::string adUnitId_Banner, adUnitId_Interstitial;
    Admob::AdRequest request_Interstitial;
    std::unique_ptr<Admob::InterstitialAd> interstitial;
    bool isSetup = false;

private:
    Routine callLoadInterstitual();
};
