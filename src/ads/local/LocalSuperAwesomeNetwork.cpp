/*
 * Serves interstitials and videos by placement, behind the SuperAwesome client interface, from a
 * list on a server. A format's load() starts the network's fill(), which files the finished
 * creative under its placement; play() takes it out and shows it in a LocalAdScreen. Results and
 * screen events go through report() and reach the callback a frame later. Each format keeps its
 * own loading and loaded maps, while both share the network's mode, latencies and creative
 * counter. The formats are members of the network, so its routines hold plain pointers to them.
 */
#include "ads/local/LocalSuperAwesomeNetwork.h"

#include <nlohmann/json.hpp>

#include "ads/local/LocalAdInventory.h"
#include "ads/local/LocalAdScreen.h"
#include "engine/downloads/Download.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/pictures/PictureStore.h"
#include "engine/pictures/Pictures.h"
#include "engine/core/World.h"

using SuperAwesome::SAEvent;

void LocalSuperAwesomeFormat::load(int placementId) {
    ++loadRequests;
    if (loaded.count(placementId)) return report(placementId, SAEvent::adAlreadyLoaded);
    // The first request for a placement creates its entry as false. A request during a load sends
    // no event of its own, since the running fill() will report.
    if (loading[placementId]) return;
    loading[placementId] = true;
    network_.startRoutine(network_.fill(this, placementId));
}

bool LocalSuperAwesomeFormat::hasAdAvailable(int placementId) const { return loaded.count(placementId) > 0; }

void LocalSuperAwesomeFormat::play(int placementId) {
    auto it = loaded.find(placementId);
    if (it == loaded.end()) return report(placementId, SAEvent::adFailedToShow);
    LocalAdScreen::Look look;
    look.creative = it->second.picture;
    look.title = it->second.title;
    look.tagline = it->second.tagline;
    look.video = video_;
    look.videoSeconds = it->second.seconds;
    // Erased only once its fields are copied, as this ends the iterator. The ad is used up even if
    // the show then fails.
    loaded.erase(it);
    if (network_.mode == "fail-show") {
        // No screen opens on this path, so the picture is released here.
        network_.world().pictures().release(look.creative);
        return report(placementId, SAEvent::adFailedToShow);
    }
    look.name = video_ ? "LocalSuperAwesomeVideo" : "LocalSuperAwesomeInterstitial";
    look.network = "Local SuperAwesome";
    // The video's close button, when switched on, comes with the policy's delay; otherwise at its end.
    look.closeAfterSeconds = video_ ? (closeButton ? LocalAdScreen::kMaxCloseDelay : look.videoSeconds)
                                    : network_.closeAfterSeconds;
    Ref<LocalSuperAwesomeNetwork> network(&network_);
    // The network is checked before `this` is touched: the format is part of it, so a live network
    // means a live format.
    auto send = [network, this, placementId](SAEvent e) {
        if (network.get()) report(placementId, e);
    };
    LocalAdScreen::open(
        network_.world(), look, [send] { send(SAEvent::adClosed); }, [send] { send(SAEvent::adEnded); },
        [send] { send(SAEvent::adClicked); });
    report(placementId, SAEvent::adShown);
}

void LocalSuperAwesomeFormat::report(int placementId, SAEvent event) {
    network_.startRoutine(network_.later(this, placementId, event));
}

Routine LocalSuperAwesomeNetwork::later(LocalSuperAwesomeFormat* format, int placementId, SAEvent event) {
    // The wait keeps the callback out of the caller's stack, so one that calls load() or play()
    // does not re-enter the call that reported.
    co_await nextFrame();
    if (format->callback_) format->callback_(placementId, event);
}

Routine LocalSuperAwesomeNetwork::fill(LocalSuperAwesomeFormat* format, int placementId) {
    // Read before the wait because it picks the latency, and then kept for the whole fill even if
    // the mode changes meanwhile.
    const bool failing = mode == "fail-load";
    co_await wait(failing ? failedLoadLatencySeconds : latencySeconds);
    auto list = world().downloads().get(baseUrl + "superawesome/inventory.json",
                              {.maxBytes = LocalAdInventory::kMaxListBytes, .timeoutSeconds = 10});
    co_await list->wait();
    auto fail = [&](SAEvent e) {
        // Cleared before the report, so a callback that asks again is not ignored as a load under
        // way.
        format->loading[placementId] = false;
        format->report(placementId, e);
    };
    if (!list->ok() || failing) co_return fail(SAEvent::adFailedToLoad);
    if (mode == "no-fill") co_return fail(SAEvent::adEmpty);
    std::vector<LocalAdInventory::Creative> creatives;
    std::string error;
    if (!LocalAdInventory::read(list->text(), format->video() ? "video" : "interstitial", creatives, error))
        co_return fail(SAEvent::adFailedToLoad);
    // Both formats advance the same counter: after an interstitial takes 0, a video list of two
    // gives entry 1 % 2 = 1.
    auto pick = creatives[size_t(nextCreative_++) % creatives.size()];
    auto picture = world().downloads().get(baseUrl + "superawesome/" + pick.file,
                                 {.maxBytes = LocalAdInventory::kMaxCreativeBytes, .timeoutSeconds = 10});
    co_await picture->wait();
    if (!picture->ok()) co_return fail(SAEvent::adFailedToLoad);
    auto job = PictureDecoder::start(picture->bytes(), LocalAdInventory::creativeLimits());
    co_await job->wait();
    if (job->ok()) pick.picture = world().pictures().add(job->take());
    if (pick.picture.empty()) co_return fail(SAEvent::adFailedToLoad);
    format->loading[placementId] = false;
    // Stored before the report, so the ad is already available when adLoaded arrives.
    format->loaded[placementId] = pick;
    format->report(placementId, SAEvent::adLoaded);
}

void LocalSuperAwesomeNetwork::dump(nlohmann::json& out) const {
    auto side = [](const LocalSuperAwesomeFormat& f) {
        nlohmann::json loaded = nlohmann::json::array();
        for (auto& [placement, creative] : f.loaded) loaded.push_back(placement);
        return nlohmann::json{{"testMode", f.testMode}, {"loadRequests", f.loadRequests}, {"loaded", loaded}};
    };
    out = {{"mode", mode}, {"interstitial", side(interstitial_)}, {"video", side(video_)}};
}
