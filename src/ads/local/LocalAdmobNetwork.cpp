/*
 * Serves interstitials from a list on a server behind the AdMob client interface. LoadAd() starts
 * the network's fill() routine, which fetches the list, takes the next creative, fetches and
 * decodes its picture, and ends in filled() or failed() on the ad. Show() hands the loaded
 * creative to a LocalAdScreen, which then has the duty of releasing the picture. The routines hold
 * the ad through a Ref and check it before use, since its owner may drop it while they wait.
 */
#include "ads/local/LocalAdmobNetwork.h"

#include <nlohmann/json.hpp>

#include "ads/local/LocalAdInventory.h"
#include "ads/local/LocalAdScreen.h"
#include "engine/downloads/Download.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/pictures/PictureStore.h"
#include "engine/pictures/Pictures.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

// One interstitial ad object of the local network.
class LocalAdmobInterstitial : public Admob::InterstitialAd, public Trackable {
public:
    LocalAdmobInterstitial(LocalAdmobNetwork* network, std::string adUnitId)
        : network_(network), adUnitId_(std::move(adUnitId)) {}
    const std::string& adUnitId() const override { return adUnitId_; }

    void LoadAd(const Admob::AdRequest& request) override {
        auto* network = network_.get();
        if (!network || loading_) return;  // one fill at a time, as the real library does
        auto rating = request.extras().find("max_ad_content_rating");
        network->lastContentRating = rating == request.extras().end() ? "" : rating->second;
        ++network->loadRequests;
        // Cleared only by filled() and failed(), so each way out of fill() with the ad still alive
        // must call one of them, or later loads would be ignored.
        loading_ = true;
        network->startRoutine(network->fill(Ref<LocalAdmobInterstitial>(this)));
    }
    bool IsLoaded() const override { return !creative_.picture.empty(); }

    void Show() override {
        auto* network = network_.get();
        if (!network) return;
        // The ad is used up from here on, even when the show fails. The reset that follows is
        // needed because a moved-from string has no guaranteed value, and IsLoaded() tests the
        // picture name.
        LocalAdInventory::Creative creative = std::move(creative_);
        creative_ = {};
        if (creative.picture.empty()) return network->startRoutine(network->deliver(this, "The ad is not ready."));
        if (network->mode == "fail-show") {
            // No screen will open to release the picture in its onDestroy(), so it is given back
            // here.
            network->world().pictures().release(creative.picture);
            return network->startRoutine(network->deliver(this, "The ad could not be shown."));
        }
        LocalAdScreen::Look look;
        look.name = "LocalAdmobInterstitial";
        look.creative = creative.picture;
        look.title = creative.title;
        look.tagline = creative.tagline;
        look.network = "Local AdMob";
        look.closeAfterSeconds = network->closeAfterSeconds;
        Ref<LocalAdmobInterstitial> self(this);
        screen_ = LocalAdScreen::open(network->world(), look, [self] {
            if (auto* ad = self.get()) ad->OnAdClosed.fire();
        });
        OnAdOpening.fire();
    }

    void filled(const LocalAdInventory::Creative& creative) {
        // Cleared before the event fires, so a handler may ask for the next load straight away.
        loading_ = false;
        // A load is accepted while an ad is already loaded, so the earlier picture is released
        // before its name is overwritten.
        forget();
        creative_ = creative;
        OnAdLoaded.fire();
    }
    void failed(const std::string& message) {
        loading_ = false;
        // A failed reload also drops the ad loaded before it, and IsLoaded() turns false.
        forget();
        OnAdFailedToLoad.fire(message);
    }

private:
    // A loaded creative that will not be shown gives its picture back.
    void forget() {
        if (auto* network = network_.get(); network && !creative_.picture.empty())
            network->world().pictures().release(creative_.picture);
        creative_ = {};
    }
    Ref<LocalAdmobNetwork> network_;
    std::string adUnitId_;
    LocalAdInventory::Creative creative_;  // the loaded one; no picture when nothing is loaded
    bool loading_ = false;
    Ref<LocalAdScreen> screen_;
};

std::unique_ptr<Admob::InterstitialAd> LocalAdmobNetwork::createInterstitial(const std::string& adUnitId) {
    return std::make_unique<LocalAdmobInterstitial>(this, adUnitId);
}

Routine LocalAdmobNetwork::fill(Ref<LocalAdmobInterstitial> ad) {
    co_await wait(latencySeconds);
    auto list = world().downloads().get(baseUrl + "admob/inventory.json",
                              {.maxBytes = LocalAdInventory::kMaxListBytes, .timeoutSeconds = 10});
    co_await list->wait();
    if (!ad.get()) co_return;
    if (!list->ok()) co_return ad->failed("Network error: " + list->error());
    // The modes are tested after the fetch, so an unreachable list is reported as a network error
    // whatever the mode.
    if (mode == "no-fill") co_return ad->failed("No fill.");
    if (mode == "fail-load") co_return ad->failed("Internal error.");
    std::vector<LocalAdInventory::Creative> creatives;
    std::string error;
    if (!LocalAdInventory::read(list->text(), "interstitial", creatives, error)) co_return ad->failed(error);
    // Takes turns through the list: with three creatives the picks run 0, 1, 2, 0. The count is
    // shared by all ads of this network and moves on even if the picture then fails, so the next
    // load tries another entry.
    auto pick = creatives[size_t(nextCreative_++) % creatives.size()];
    auto picture = world().downloads().get(baseUrl + "admob/" + pick.file,
                                 {.maxBytes = LocalAdInventory::kMaxCreativeBytes, .timeoutSeconds = 10});
    co_await picture->wait();
    if (!ad.get()) co_return;
    if (!picture->ok()) co_return ad->failed("Creative not fetched: " + pick.file);
    auto job = PictureDecoder::start(picture->bytes(), LocalAdInventory::creativeLimits());
    co_await job->wait();
    // Checked before the picture enters the store, because with the ad gone nothing would release
    // it.
    if (!ad.get()) co_return;
    if (job->ok()) pick.picture = world().pictures().add(job->take());
    // An empty name covers both a failed decode and an add that returned no name.
    if (pick.picture.empty()) co_return ad->failed("Creative not readable: " + pick.file);
    ad->filled(pick);
}

// A failed show is reported on a later frame, as a network's callbacks are.
Routine LocalAdmobNetwork::deliver(Ref<LocalAdmobInterstitial> ad, std::string failure) {
    // The message is held by value, as the routine resumes after Show() has returned.
    co_await nextFrame();
    if (auto* a = ad.get()) a->OnAdFailedToShow.fire(failure);
}

void LocalAdmobNetwork::dump(nlohmann::json& out) const {
    out = {{"mode", mode}, {"loadRequests", loadRequests}, {"lastContentRating", lastContentRating}};
}
