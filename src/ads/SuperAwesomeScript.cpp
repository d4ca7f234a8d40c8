/*
 * Loads and plays SuperAwesome videos and interstitials at the scheduler's request. Enabling
 * subscribes to the scheduler's hooks and the network check, then prepares both formats; load
 * calls go out only while IsNetworkAvail is true. Events from both formats run through handle(),
 * which keeps canShowAds, the one flag they share, asks for a new ad after a show or close, and
 * spaces out retries after failed loads. AdsClosed is raised when an ad closes or fails to show.
 */
#include "ads/SuperAwesomeScript.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "app/Messages.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using SuperAwesome::SAEvent;

SuperAwesomeScript::Hooks& SuperAwesomeScript::hooks(World& world) { return world.services().get<Hooks>(); }

void SuperAwesomeScript::onEnable() {
    auto& ads = AdManager::hooks(world());
    world().bus().add(Msg::NetWorkCheck, Bus::handler<&SuperAwesomeScript::OnNetWorkCheck>(this));
    ads.SuperAStartBanners.add(Hook::callback<&SuperAwesomeScript::ShowSuperABanner>(this));
    ads.ShowSuperAInterstitual.add(Hook::callback<&SuperAwesomeScript::ShowSuperAInterstitial>(this));
    ads.ShowSuperAVideo.add(Hook::callback<&SuperAwesomeScript::OnShowSuperAVideo>(this));
    ads.LoadSuperAVideo.add(Hook::callback<&SuperAwesomeScript::OnLoadDSAVideoAds>(this));
    ads.LoadSuperAInterstitual.add(Hook::callback<&SuperAwesomeScript::OnLoadSAInterstitial>(this));
    OnLoadAll();
    canShowAds = false;
}

void SuperAwesomeScript::onDisable() {
    auto& ads = AdManager::hooks(world());
    world().bus().remove(Msg::NetWorkCheck, Bus::handler<&SuperAwesomeScript::OnNetWorkCheck>(this));
    ads.SuperAStartBanners.remove(Hook::callback<&SuperAwesomeScript::ShowSuperABanner>(this));
    ads.ShowSuperAInterstitual.remove(Hook::callback<&SuperAwesomeScript::ShowSuperAInterstitial>(this));
    ads.ShowSuperAVideo.remove(Hook::callback<&SuperAwesomeScript::OnShowSuperAVideo>(this));
    ads.LoadSuperAVideo.remove(Hook::callback<&SuperAwesomeScript::OnLoadDSAVideoAds>(this));
    ads.LoadSuperAInterstitual.remove(Hook::callback<&SuperAwesomeScript::OnLoadSAInterstitial>(this));
    // The network keeps no callback into a component that is gone.
    if (client) {
        client->interstitial().setCallback({});
        client->video().setCallback({});
    }
}

// Test mode, orientation and the video's close button are set before the load calls at the end, so
// the first ads are requested with them in place.
void SuperAwesomeScript::OnLoadAll() {
    if (!client) {
        Log::line("no SuperAwesome client");
        return;
    }
    if (TestMode) {
        client->interstitial().enableTestMode();
        client->video().enableTestMode();
    }
    client->interstitial().setOrientationLandscape();
    client->video().setOrientationLandscape();
    client->video().enableCloseButton();
    OnLoadDSAVideoAds();
    OnLoadSAInterstitial();
}

// Also runs after every video request, to stock the next ad. The callback is installed even when
// the load is skipped for lack of a connection, so loads started later by a reload or retry still
// report here. Repeated calls do not pile up handlers, since setCallback replaces the one before.
void SuperAwesomeScript::OnLoadDSAVideoAds() {
    if (!client) return;
    if (IsNetworkAvail) client->video().load(placementIdVideo);
    client->video().setCallback([this](int placement, SAEvent e) { OnVideoEvent(placement, e); });
}

void SuperAwesomeScript::OnLoadSAInterstitial() {
    if (!client) return;
    if (IsNetworkAvail) client->interstitial().load(placementIdInterstitial);
    client->interstitial().setCallback([this](int placement, SAEvent e) { OnInterstitialEvent(placement, e); });
}

void SuperAwesomeScript::OnShowSuperAVideo() {
    if (canShowAds && client) {
        client->video().play(placementIdVideo);
        // The flag is spent by the play: another request before the next adLoaded event takes the
        // other branch.
        canShowAds = false;
        world().bus().send(this, Msg::SuperAwesomeVideoShown, 1);
    } else {
        Log::line("Fail Show SA Video");
        ShowSuperAInterstitial();
    }
    // Reached on both branches, so a request that showed nothing still asks for a video for next
    // time.
    Log::line("Now trying to Load SA Video");
    OnLoadDSAVideoAds();
}

void SuperAwesomeScript::ShowSuperAInterstitial() {
    if (canShowAds && client) {
        client->interstitial().play(placementIdInterstitial);
        // Spent as in the video's case, and because the flag is shared, this also holds back a
        // video request until an adLoaded event sets it again.
        canShowAds = false;
        world().bus().send(this, Msg::SuperAwesomeInterstitialShown, 1);
    } else {
        Log::line("Fail Show SA Interstitial");
    }
    Log::line("Now trying to Load SA Interstitial");
    OnLoadSAInterstitial();
}

// No SuperAwesome banner is shown in this game.
void SuperAwesomeScript::ShowSuperABanner() {}
void SuperAwesomeScript::OnTEmpShowBannerAds() {}
void SuperAwesomeScript::OnTEmpHideBannerAds() {}

// Takes only a bool; any other payload leaves the last known state. It merely records the answer
// and starts no load itself, so a waiting load goes out with the next show request, load hook,
// reload or retry.
void SuperAwesomeScript::OnNetWorkCheck(const Value& available) {
    if (const bool* b = std::get_if<bool>(&available)) IsNetworkAvail = *b;
}

// Each format brings its own retry delay, so repeated failures of one do not lengthen the other's
// wait.
void SuperAwesomeScript::OnInterstitialEvent(int placementId, SAEvent event) {
    if (client) handle(client->interstitial(), interstitialRetry, placementId, event);
}

void SuperAwesomeScript::OnVideoEvent(int placementId, SAEvent event) {
    if (client) handle(client->video(), videoRetry, placementId, event);
}

// Both formats answer their events the same way.
void SuperAwesomeScript::handle(SuperAwesome::Format& format, double& retry, int placementId, SAEvent event) {
    const std::string placement = std::to_string(placementId);
    // Skipped without a connection; nothing is queued to make up for it.
    auto reload = [&] {
        if (IsNetworkAvail) format.load(placementId);
    };
    switch (event) {
        case SAEvent::adLoaded:
            Log::line("Ad loaded for " + placement);
            canShowAds = true;
            // A successful load ends the run of failures, so the next failure starts again from
            // the shortest delay.
            retry = kFirstRetry;
            break;
        case SAEvent::adFailedToLoad:
            Log::line("adFailedToLoad for " + placement);
            canShowAds = false;
            // Not at once: a network that keeps failing is asked less and less often.
            startRoutine(retryLoad(&format, placementId, retry));
            // retryLoad received its delay by value, so doubling here affects only the next
            // failure. If the delay stands at 5, this retry waits 5 seconds and the following one
            // 10, unless kLongestRetry is lower.
            retry = std::min(retry * 2, kLongestRetry);
            break;
        case SAEvent::adShown:
            Log::line("adShown for " + placement);
            reload();
            break;
        case SAEvent::adFailedToShow:
            Log::line("adFailedToShow for " + placement);
            canShowAds = false;
            // Raised as for a close, because an ad that never appeared will not send adClosed to
            // end the turn.
            hooks(world()).AdsClosed.raise();
            reload();
            break;
        case SAEvent::adClosed:
            canShowAds = false;
            hooks(world()).AdsClosed.raise();
            reload();
            break;
        // These change neither the flag nor the retry delay, and they do not end the turn; after
        // adEnded that is left to adClosed.
        case SAEvent::adEmpty:
        case SAEvent::adAlreadyLoaded:
        case SAEvent::adClicked:
        case SAEvent::adEnded:
            break;
    }
}

// Takes a pointer and plain values because it outlives the handle() call that started it. The
// connection is checked after the wait, since it may have changed meanwhile; if it is gone, the
// retry lapses and is not booked again.
Routine SuperAwesomeScript::retryLoad(SuperAwesome::Format* format, int placementId, double seconds) {
    co_await wait(seconds);
    if (IsNetworkAvail) format->load(placementId);
}

void SuperAwesomeScript::dump(nlohmann::json& out) const {
    out = {{"placementIdInterstitial", placementIdInterstitial},
           {"placementIdVideo", placementIdVideo},
           {"TestMode", TestMode},
           {"canShowAds", canShowAds},
           {"IsNetworkAvail", IsNetworkAvail}};
}
