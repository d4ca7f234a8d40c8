#include "ads/AdManager.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "ads/AdmobController.h"
#include "ads/SuperAwesomeScript.h"
#include "app/Messages.h"
#include "app/MusicManager.h"
#include "app/Names.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/DataFile.h"
#include "engine/downloads/Download.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/downloads/RemoteJson.h"
#include "engine/core/SingleInstance.h"
#include "engine/speech/VoiceHold.h"
#include "engine/core/World.h"
#include "quiz/AdCheck.h"

namespace {
// Takes an optional sign and decimal digits with white space around them: " 42 " gives 42, while
// "4.5", "-" and an empty text fail. On failure out keeps its old value.
bool parseInteger(const std::string& text, int& out) {
    size_t i = 0, end = text.size();
    while (i < end && std::isspace((unsigned char)text[i])) ++i;
    while (end > i && std::isspace((unsigned char)text[end - 1])) --end;
    if (i == end) return false;
    size_t digits = i + ((text[i] == '-' || text[i] == '+') ? 1 : 0);
    if (digits == end) return false;
    for (size_t k = digits; k < end; ++k)
        if (!std::isdigit((unsigned char)text[k])) return false;
    // Ten digits are enough for INT_MAX and keep strtoll far from overflow; 9999999999 passes here
    // and is stopped by the range test below. Leading zeros count as digits too, so eleven of them
    // are refused.
    if (end - digits > 10) return false;
    long long n = std::strtoll(text.substr(i, end - i).c_str(), nullptr, 10);
    if (n < INT_MIN || n > INT_MAX) return false;
    out = int(n);
    return true;
}

// The stream's default format drops trailing zeros, so 3.0f logs as "3" and 2.5f as "2.5".
std::string number(float f) {
    std::ostringstream s;
    s << f;
    return s.str();
}

std::string yesNo(bool b) { return b ? "True" : "False"; }

}  // namespace

AdManager* AdManager::instance(World& w) {
    AdManager* ads = SingleInstance<AdManager>::in(w);
    if (!ads)
        if (auto* found = w.findComponent<AdManager>()) {
            SingleInstance<AdManager>::claim(found, Keep::AcrossScenes);
            ads = found;
        }
    return ads;
}

AdManager::Hooks& AdManager::hooks(World& w) { return w.services().get<Hooks>(); }

// --- the networks

namespace {
// A network is its controller on this object.
template <class T>
AdNetwork* controller(const Component* c) {
    return c->gameObject() ? c->gameObject()->get<T>() : nullptr;
}

// The networks, in the order the banner flags are tested: whose close ends a turn, and which
// carries the banner.
struct Network {
    AdNetwork* (*on)(const Component*);
    Hook& (*closed)(World&);
    bool AdManager::*banner;
};
const Network kNetworks[] = {
    {controller<AdmobController>, [](World& w) -> Hook& { return AdmobController::hooks(w).AdsClosed; },
     &AdManager::admobBanner},
    {controller<SuperAwesomeScript>, [](World& w) -> Hook& { return SuperAwesomeScript::hooks(w).AdsClosed; },
     &AdManager::saBanner},
};
}  // namespace

// The bands of the draw, in order: a draw up to the running sum of the weights falls in the first
// band that reaches it, a draw equal to a bound in the earlier band.
struct AdManager::Band {
    const char* line;  // logged when the draw falls in the band
    int AdManager::*weight;
    AdNetwork* (*network)(const Component*);
    Hook Hooks::*show;
    Hook Hooks::*loadWhenNotReady;
};

namespace {
// Crossed on purpose: a SuperAwesome band that finds nothing loaded asks for the *other* format
// (the interstitial band loads the video, the video band the interstitial). The network has one
// readiness flag for both formats, so whichever loads first serves the next draw of either.
const AdManager::Band kBands[] = {
    {"Going Admob Ads", &AdManager::AdmobWeight, controller<AdmobController>, &AdManager::Hooks::ShowAdmobInterstitual,
     &AdManager::Hooks::LoadAdmobInterstitual},
    {"Going SA Ads Interstitial", &AdManager::SuperAIntertitialWeight, controller<SuperAwesomeScript>,
     &AdManager::Hooks::ShowSuperAInterstitual, &AdManager::Hooks::LoadSuperAVideo},
    {"Going SA Ads Video", &AdManager::SuperAVideoWeight, controller<SuperAwesomeScript>,
     &AdManager::Hooks::ShowSuperAVideo, &AdManager::Hooks::LoadSuperAInterstitual},
};
// SuperAwesome's video, else its interstitial, when AdMob has nothing to show.
const AdManager::Band* const kInsteadOfAdmob[] = {&kBands[2], &kBands[1]};
// A draw past every band (weights that add up to less than 99) goes to AdMob's show.
const AdManager::Band kPastEveryBand = {nullptr, nullptr, controller<AdmobController>,
                                        &AdManager::Hooks::ShowAdmobInterstitual, &AdManager::Hooks::ShowAdmobInterstitual};
}  // namespace

// A scene loaded again brings a second copy; it goes at once, with the controllers beside it.
void AdManager::awake() { SingleInstance<AdManager>::claim(this, Keep::AcrossScenes); }

void AdManager::onEnable() {
    auto& bus = world().bus();
    bus.add(Msg::QuestionOver, Bus::handler<&AdManager::OnQuestionOver>(this));
    bus.add(Msg::SceneOver, Bus::handler<&AdManager::OnSceneOver>(this));
    bus.add(Msg::NetWorkCheck, Bus::handler<&AdManager::OnNetWorkCheck>(this));
    auto& admob = AdmobController::hooks(world());
    admob.InterstitualNotLoaded.add(Hook::callback<&AdManager::AdmobInterstitualNotLoaded>(this));
    admob.BannerNotLoaded.add(Hook::callback<&AdManager::AdmobBannerNotLoaded>(this));
    for (auto& n : kNetworks) n.closed(world()).add(Hook::callback<&AdManager::OnAdsWasClosed>(this));
}

void AdManager::onDisable() {
    auto& bus = world().bus();
    bus.remove(Msg::QuestionOver, Bus::handler<&AdManager::OnQuestionOver>(this));
    bus.remove(Msg::SceneOver, Bus::handler<&AdManager::OnSceneOver>(this));
    bus.remove(Msg::NetWorkCheck, Bus::handler<&AdManager::OnNetWorkCheck>(this));
    auto& admob = AdmobController::hooks(world());
    admob.InterstitualNotLoaded.remove(Hook::callback<&AdManager::AdmobInterstitualNotLoaded>(this));
    admob.BannerNotLoaded.remove(Hook::callback<&AdManager::AdmobBannerNotLoaded>(this));
    for (auto& n : kNetworks) n.closed(world()).remove(Hook::callback<&AdManager::OnAdsWasClosed>(this));
}

void AdManager::start() {
    // A second copy that has not yet gone must not download and apply the configuration as well.
    if (SingleInstance<AdManager>::in(world()) != this) return;
    startRoutine(OnCheckUpdate());
}

// --- credit

void AdManager::OnQuestionOver(const Value& points) {
    // Only a payload holding exactly a float counts; a value of another type is ignored and adds
    // no credit.
    const float* boxed = std::get_if<float>(&points);
    if (!boxed) return;
    float p = *boxed;
    Log::line(number(p) + " more Ad Points");
    adPoints += p;
    Log::line(number(adPoints) + " Total Ad Points ");
    // Surplus credit is dropped, not carried over: with a threshold of 3, points of 1, 1 and 1.5
    // reach 3.5, set the flag and start again from 0.
    if (adPoints >= float(numberOfActivitiesBetweenAds)) {
        isAdsReady = true;
        adPoints = 0;
    }
}

void AdManager::OnSceneOver(const Value& points) {
    const float* boxed = std::get_if<float>(&points);
    if (!boxed) return;
    scenePoints += *boxed;
    Log::line(number(scenePoints) + " Total Scene Points ");
    if (scenePoints >= float(numberOfScenesBetweenAds)) {
        isAdsReady = true;
        // If no ad could be shown the scene points stay at or above the threshold, so the next
        // scene with points tries again.
        if (OnCheckAds()) scenePoints = 0;
        // The scene is being left: no question of it waits for this ad.
        gameWaiting_ = false;
    }
}

void AdManager::OnNetWorkCheck(const Value& available) {
    if (const bool* b = std::get_if<bool>(&available)) IsNetworkAvail = *b;
}

// --- the check

bool AdManager::OnCheckAds() {
    randomAd = world().random().range(1, 99);
    if (adShowing_) {
        // The ad of an earlier check (one started on a scene change, say) is still up: the
        // question waits for its close instead of starting beneath it.
        gameWaiting_ = true;
        return true;
    }
    if (!IsNetworkAvail || !isAdsReady) return false;
    long long bound = 0;  // weights from a scene may be anything: summed in 64 bits
    for (const Band& band : kBands) {
        bound += this->*band.weight;
        if (randomAd <= bound) return tryBand(band);
    }
    return tryBand(kPastEveryBand);
}

// The band's network shows inside an ad turn, or, with nothing loaded, is asked for a load.
bool AdManager::tryBand(const Band& band) {
    if (band.line) Log::line(band.line);
    auto& raised = hooks(world());
    AdNetwork* network = band.network(this);
    if (!network || !network->ready()) {
        (raised.*band.loadWhenNotReady).raise();
        // A fallback may have started another network's ad in a turn of its own.
        return adShowing_;
    }
    beginTurn();
    (raised.*band.show).raise();
    return true;
}

void AdManager::beginTurn() {
    isAdsReady = false;
    adPoints = 0;
    adShowing_ = true;
    world().services().get<VoiceHold>().set(true);
    gameWaiting_ = true;
    ++turn_;
    startRoutine(watchdog(turn_));
    if (AdNetwork* banner = bannerNetwork()) banner->pauseBanner();
}

AdNetwork* AdManager::bannerNetwork() const {
    for (auto& n : kNetworks)
        if (this->*n.banner) return n.on(this);
    return nullptr;
}

Routine AdManager::watchdog(long turn) {
    co_await wait(watchdogSeconds);
    // Both the start and the close of a turn raise turn_, so an old watchdog cannot end a newer
    // ad. One started for turn 5 finds 6 after the close, or 7 once another ad is up, and stops.
    if (turn != turn_ || !adShowing_) co_return;
    // A network that never reports the close must not leave the child without a question.
    Log::line("Ad turn ended: no close " + number(float(watchdogSeconds)) + " s after the show");
    OnAdsWasClosed();
}

// --- fallbacks

// AdMob was asked to show with nothing loaded: the first of these bands with a listener shows in
// its place. Whatever it shows is shown inside an ad turn, never over a live question.
void AdManager::AdmobInterstitualNotLoaded() {
    auto& raised = hooks(world());
    for (const Band* band : kInsteadOfAdmob) {
        Hook& show = raised.*band->show;
        if (show.size() == 0) continue;
        AdNetwork* network = band->network(this);
        if (network && network->ready() && !adShowing_) beginTurn();
        show.raise();
        return;
    }
}

void AdManager::AdmobBannerNotLoaded() { hooks(world()).SuperAStartBanners.raise(); }
void AdManager::SAVideoAdsNotLoaded() { hooks(world()).LoadSuperAVideo.raise(); }
void AdManager::SAInterstitualAdsNotLoaded() { hooks(world()).LoadSuperAInterstitual.raise(); }

// --- end of a turn

void AdManager::OnAdsWasClosed() {
    Log::line("Ads Closed");
    isAdsReady = false;
    // Only a question flow left waiting is resumed: a close reported late, or for an ad that no
    // check started, must not start a second question beside a running one.
    bool resume = gameWaiting_;
    adShowing_ = false;
    world().services().get<VoiceHold>().set(false);
    gameWaiting_ = false;
    ++turn_;  // the watchdog of this turn has nothing left to do
    // The next question comes in the frame the ad goes, so the board is never seen empty; the
    // music follows a moment later.
    auto& flow = AdCheck::hooks(world()).AdTurnOver;
    if (resume && flow.size() > 0) {
        Log::line("Reset Game");
        flow.raise();
    }
    startRoutine(delayBackAudio());
}

Routine AdManager::delayBackAudio() {
    co_await wait(0.3);
    if (auto* music = find(Obj::MusicManager)) {
        auto* manager = music->get<MusicManager>();
        auto* source = music->get<AudioSource>();
        if (manager && source && manager->musicStatus) source->play();
    }
    adPoints = 0;
    scenePoints = 0;
    OnGobackBanner();
}

void AdManager::OnGobackBanner() {
    if (AdNetwork* banner = bannerNetwork()) banner->resumeBanner();
}

// --- remote configuration

namespace {
const char* const kCacheName = "JsonFile.json";
const char* const kVersionKey = "jsonversion";
const char* const kWeightKeys[3] = {"admob", "saVideo", "saIntertitial"};

// What a configuration sets, read in the order it is applied.
struct ConfigReading {
    int weights[3] = {0, 0, 0};  // by kWeightKeys
    int weightsRead = 0;         // integers read before the first one that is not
    bool weightsUsable = false;  // all three read, each 0 to 100, not all 0
    bool admobBanner = true, saBanner = false;
    std::string problem;  // the first thing that stops the configuration; empty when none
};

ConfigReading readConfig(const nlohmann::json& doc) {
    ConfigReading r;
    auto stop = [&r](const std::string& what) {
        r.problem = "ad configuration: no usable " + what;
        return r;
    };
    auto section = doc.find("interstitial");
    if (section == doc.end() || !section->is_object()) return stop("\"interstitial\"");
    for (const char* key : kWeightKeys) {
        auto value = section->find(key);
        if (value == section->end() || !parseInteger(RemoteJson::textForm(*value), r.weights[r.weightsRead]))
            return stop(std::string("\"interstitial\" / \"") + key + "\"");
        ++r.weightsRead;
    }
    // Shares of a draw from 1 to 99: anything else would send draws past every band.
    bool inRange = true;
    for (int w : r.weights) inRange = inRange && w >= 0 && w <= 100;
    if (!inRange || r.weights[0] + r.weights[1] + r.weights[2] == 0) {
        r.problem = "ad configuration: weights refused (each 0 to 100, not all 0): " + std::to_string(r.weights[0]) +
                    " " + std::to_string(r.weights[1]) + " " + std::to_string(r.weights[2]);
        return r;
    }
    r.weightsUsable = true;

    auto banners = doc.find("banners");
    if (banners == doc.end() || !banners->is_object()) return stop("\"banners\"");
    auto admobFlag = banners->find("admobBanner");
    auto saFlag = banners->find("saBanner");
    if (admobFlag == banners->end()) return stop("\"banners\" / \"admobBanner\"");
    if (saFlag == banners->end()) return stop("\"banners\" / \"saBanner\"");
    r.admobBanner = RemoteJson::textForm(*admobFlag) == "True";
    r.saBanner = RemoteJson::textForm(*saFlag) == "True";
    if (!r.admobBanner && !r.saBanner) r.admobBanner = true;
    return r;
}

// The "update" value, when there is one that reads as text.
bool versionOf(const nlohmann::json& doc, std::string& version) {
    auto update = doc.find("update");
    if (update == doc.end() || !RemoteJson::isScalar(*update)) return false;
    version = RemoteJson::textForm(*update);
    return true;
}

// Only a configuration that would apply whole is ever cached.
bool usableConfig(const std::string& text) {
    nlohmann::json doc = RemoteJson::parse(text);
    std::string version;
    return doc.is_object() && versionOf(doc, version) && readConfig(doc).problem.empty();
}
}  // namespace

std::string AdManager::cacheFile() { return DataFile::path(kCacheName); }

VersionedCache AdManager::cache() const { return {kCacheName, kVersionKey, configMaxBytes, usableConfig}; }

bool AdManager::parseInto(const std::string& text) {
    itemData = RemoteJson::parse(text);
    if (itemData.is_discarded() || !itemData.is_object()) {
        Log::line("ad configuration is not a JSON object");
        itemData = nlohmann::json();
        return false;
    }
    return true;
}

Routine AdManager::OnCheckUpdate() {
    auto download = world().downloads().get(url, {.maxBytes = configMaxBytes, .timeoutSeconds = configTimeoutSeconds});
    co_await download->wait();
    if (!download->ok()) {
        Log::line("ad configuration not fetched: " + download->error());
        startRoutine(DelaySetup());
        co_return;
    }
    Log::line("good");
    std::string text = download->text();
    if (!parseInto(text)) co_return;
    if (!versionOf(itemData, jsonVersion)) {
        Log::line("ad configuration has no \"update\"");
        co_return;
    }
    // A file that would not apply is not cached: the copy from an earlier start stays in use.
    if (cache().update(text, jsonVersion)) JsonString = text;
    startRoutine(OnStartJson());
}

Routine AdManager::OnStartJson() {
    std::string text;
    if (cache().load(text)) {
        JsonString = text;
        if (parseInto(text)) OnDoneLoadedJson();
        co_return;
    }
    // No cached copy, or one that does not read or apply: fetched again and replaced, whatever
    // the stored version says.
    auto download = world().downloads().get(url, {.maxBytes = configMaxBytes, .timeoutSeconds = configTimeoutSeconds});
    co_await download->wait();
    if (!download->ok()) {
        Log::line("ad configuration not fetched again: " + download->error());
        co_return;
    }
    JsonString = download->text();
    if (!parseInto(JsonString)) co_return;
    std::string version;
    if (versionOf(itemData, version)) cache().replace(JsonString, version);
    OnDoneLoadedJson();
}

void AdManager::OnDoneLoadedJson() {
    // Stops at the first bad value; the integers read before it stay, and no setup follows.
    // Weights that read but are refused leave the scene's three, as a bad file does.
    ConfigReading r = readConfig(itemData);
    int* fields[3] = {&AdmobWeight, &SuperAVideoWeight, &SuperAIntertitialWeight};
    if (r.weightsUsable || r.weightsRead < 3)
        for (int k = 0; k < r.weightsRead; ++k) *fields[k] = r.weights[k];
    if (!r.weightsUsable) return Log::line(r.problem);
    Log::line("added to load ");
    if (!r.problem.empty()) return Log::line(r.problem);
    admobBanner = r.admobBanner;
    saBanner = r.saBanner;
    Log::line("added to load  Admob - " + yesNo(admobBanner) + " SA - " + yesNo(saBanner));
    startRoutine(DelaySetup());
    Log::line("Admob Banner : " + yesNo(admobBanner));
    Log::line("SA Banner : " + yesNo(saBanner));
    Log::line("Admob Weight : " + std::to_string(AdmobWeight));
    Log::line("SA Video Weight : " + std::to_string(SuperAVideoWeight));
    Log::line("SA Intertitial Weight : " + std::to_string(SuperAIntertitialWeight));
}

Routine AdManager::DelaySetup() {
    co_await wait(1);
    auto& raised = hooks(world());
    if (admobBanner) {
        raised.StartBanners.raise();
        raised.InitAds.raise();
    } else if (saBanner) {
        Log::line("Admanager SA Start Banners");
        raised.SuperAStartBanners.raise();
    }
    loadAllInterstituals();
}

void AdManager::loadAllInterstituals() { hooks(world()).LoadAdmobInterstitual.raise(); }

void AdManager::dump(nlohmann::json& out) const {
    // The assignment replaces whatever out held before. The turn number and gameWaiting_ are not
    // part of the dump.
    out = {{"AdmobWeight", AdmobWeight},
           {"SuperAVideoWeight", SuperAVideoWeight},
           {"SuperAIntertitialWeight", SuperAIntertitialWeight},
           {"numberOfActivitiesBetweenAds", numberOfActivitiesBetweenAds},
           {"numberOfScenesBetweenAds", numberOfScenesBetweenAds},
           {"randomAd", randomAd},
           {"jsonVersion", jsonVersion},
           {"admobBanner", admobBanner},
           {"saBanner", saBanner},
           {"adPoints", adPoints},
           {"scenePoints", scenePoints},
           {"IsNetworkAvail", IsNetworkAvail},
           {"isAdsReady", isAdsReady},
           {"adShowing", adShowing_}};
}
