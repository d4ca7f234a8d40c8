/*
 * Keeps one AdMob interstitial in stock and puts it on screen when the scheduler's hooks ask.
 * Enabling subscribes to those hooks, creates the ad object if needed and requests a load; the
 * network's events then drive admobInterstitualReceived, which decides whether a show request
 * plays the ad or reports that none is loaded. Every show also books the next load. A close and a
 * failed show both end in the AdsClosed hook, so its listeners need not tell them apart.
 */
#include "ads/AdmobController.h"

#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "app/Messages.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

AdmobController::Hooks& AdmobController::hooks(World& world) { return world.services().get<Hooks>(); }

void AdmobController::onEnable() {
    auto& ads = AdManager::hooks(world());
    ads.LoadAdmobInterstitual.add(Hook::callback<&AdmobController::HandleLoadAdmobInterstitual>(this));
    ads.ShowAdmobInterstitual.add(Hook::callback<&AdmobController::HandleShowAdmobInterstitual>(this));
    ads.StartBanners.add(Hook::callback<&AdmobController::HandleStartBanners>(this));
    ads.InitAds.add(Hook::callback<&AdmobController::HandleInitAds>(this));
    // Cleared ahead of the setup, because the setup requests a load and a success reported from
    // then on must not be overwritten.
    admobInterstitualReceived = false;
    OnSetupAdmob();
}

void AdmobController::onDisable() {
    auto& ads = AdManager::hooks(world());
    ads.LoadAdmobInterstitual.remove(Hook::callback<&AdmobController::HandleLoadAdmobInterstitual>(this));
    ads.ShowAdmobInterstitual.remove(Hook::callback<&AdmobController::HandleShowAdmobInterstitual>(this));
    ads.StartBanners.remove(Hook::callback<&AdmobController::HandleStartBanners>(this));
    ads.InitAds.remove(Hook::callback<&AdmobController::HandleInitAds>(this));
    // isSetup is set only once the handlers were added. The ad object itself is kept, so its
    // handlers, which capture this component, have to go while it is disabled.
    if (isSetup && interstitial) {
        interstitial->OnAdLoaded.remove(this);
        interstitial->OnAdFailedToLoad.remove(this);
        interstitial->OnAdClosed.remove(this);
        interstitial->OnAdFailedToShow.remove(this);
    }
}

void AdmobController::OnSetupAdmob() {
    // Any value other than exactly "iOS" gets the Android identifiers.
    if (buildPlatform == "iOS") {
        adUnitId_Banner = admobIOSBanner;
        adUnitId_Interstitial = admobIOSInterstitual;
    } else {
        adUnitId_Banner = admobAndroidBanner;
        adUnitId_Interstitial = admobAndroidInterstitual;
    }
    // Without a client the ad object stays null and isSetup false: later load requests do nothing,
    // and a show request ends in InterstitualNotLoaded.
    if (!client) {
        Log::line("no AdMob client");
        return;
    }
    // A second enable reuses the object and only adds the handlers again, which onDisable took
    // off.
    if (!interstitial) interstitial = client->createInterstitial(adUnitId_Interstitial);
    interstitial->OnAdLoaded.add(this, [this] { HandleinterstitialReceivedAdEvent(); });
    interstitial->OnAdFailedToLoad.add(this, [this](const std::string& m) { HandleinterstitialFailReceivedAdEvent(m); });
    interstitial->OnAdClosed.add(this, [this] { OnInterstitialClosedHandler(); });
    // A loaded ad the network then fails to show ends the turn at once, as a close would.
    interstitial->OnAdFailedToShow.add(this, [this](const std::string& m) { HandleinterstitialFailedToShowAdEvent(m); });
    // Kept as a member so that every reload carries the same content rating as the first load.
    request_Interstitial = Admob::AdRequest::Builder().AddExtra("max_ad_content_rating", "G").Build();
    interstitial->LoadAd(request_Interstitial);
    isSetup = true;
}

void AdmobController::HandleLoadAdmobInterstitual() {
    Log::line("loading AdmobInterstitual");
    if (interstitial) interstitial->LoadAd(request_Interstitial);
}

void AdmobController::HandleShowAdmobInterstitual() {
    if (admobInterstitualReceived && interstitial) {
        Log::line("Showing AdmobInterstitual");
        interstitial->Show();
        // One load pays for one show: ready() answers false from here until the next OnAdLoaded.
        admobInterstitualReceived = false;
        world().bus().send(this, Msg::AdmobInterstitialShown, 1);
        startRoutine(callLoadInterstitual());
        return;
    }
    // With nothing to show, a load is requested for a later turn and the hook tells its listeners
    // that no ad went up.
    HandleLoadAdmobInterstitual();
    Log::line("No Ad Loaded ");
    hooks(world()).InterstitualNotLoaded.raise();
}

// Runs beside the show, so a show at second 10 leads to a load request at second 13, whether or
// not the ad has closed.
Routine AdmobController::callLoadInterstitual() {
    co_await wait(3);
    HandleLoadAdmobInterstitual();
}

void AdmobController::HandleinterstitialReceivedAdEvent() { admobInterstitualReceived = true; }

void AdmobController::HandleinterstitialFailReceivedAdEvent(const std::string& message) {
    Log::line("Interstitial Failed to load: " + message);
    admobInterstitualReceived = false;
}

void AdmobController::OnInterstitialClosedHandler() {
    Log::line("OnClose Ads");
    hooks(world()).AdsClosed.raise();
    admobInterstitualReceived = false;
}

void AdmobController::HandleinterstitialFailedToShowAdEvent(const std::string& message) {
    Log::line("Interstitial Failed to show: " + message);
    // Cleared before the raise, so a listener that asks ready() in response no longer sees the
    // failed ad as available.
    admobInterstitualReceived = false;
    hooks(world()).AdsClosed.raise();
}

// No AdMob banner is shown in this game; the scheduler's banner calls have nothing to move.
void AdmobController::HandleStartBanners() { Log::line("Starting BAnners"); }
void AdmobController::HandleInitAds() { Log::line("Init Admob"); }
void AdmobController::OnTempShowBanner() {}
void AdmobController::OnTempHideBanner() {}

void AdmobController::dump(nlohmann::json& out) const {
    out = {{"admobInterstitualReceived", admobInterstitualReceived},
           {"adUnitId_Interstitial", adUnitId_Interstitial},
           {"adUnitId_Banner", adUnitId_Banner},
           {"isSetup", isSetup}};
}
