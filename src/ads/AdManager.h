#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdNetwork.h"
#include "engine/core/Component.h"
#include "engine/core/Hook.h"
#include "engine/core/Value.h"
#include "engine/storage/VersionedCache.h"
#include "quiz/AdCheck.h"

// Decides when a full-screen ad may interrupt play and which network serves it: questions and
// scene changes earn credit, a threshold makes it ready, and the next check draws the network by
// weight. Also fetches, caches and applies the publisher's ad configuration at start.
class AdManager : public Component, public AdCheck {
public:
    COMPONENT_NAME(AdManager)
    // The registered instance of a world; when none is, the first one in its loaded scenes becomes it.
    static AdManager* instance(World& world);

    // Raised for the controllers on this object; each world has its own, so a raise in one world
    // never reaches another's controllers.
    struct Hooks {
        Hook StartBanners, InitAds, LoadAdmobInterstitual, ShowAdmobInterstitual, SuperAStartBanners,
            ShowSuperAInterstitual, ShowSuperAVideo, LoadSuperAVideo, LoadSuperAInterstitual;
    };
    static Hooks& hooks(World& world);
    // One band of the draw: the table of them is in AdManager.cpp.
    struct Band;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void dump(nlohmann::json& out) const override;

    bool OnCheckAds() override;
    void OnQuestionOver(const Value& points);
    void OnSceneOver(const Value& points);
    void OnNetWorkCheck(const Value& available);
    void AdmobInterstitualNotLoaded();
    void AdmobBannerNotLoaded();
    void SAVideoAdsNotLoaded();
    void SAInterstitualAdsNotLoaded();
    void OnAdsWasClosed();
    void OnGobackBanner();

    // Remote configuration.
    void OnDoneLoadedJson();
    void loadAllInterstituals();

    // Scene values (from the publisher's settings).
    int AdmobWeight = 0;
    int SuperAVideoWeight = 0;
    int SuperAIntertitialWeight = 0;
    int numberOfActivitiesBetweenAds = 3;
    int numberOfScenesBetweenAds = 3;
    std::string url;
    // How long a shown ad may stay without reporting closed before the turn ends anyway.
    double watchdogSeconds = 60;
    // Limits of the configuration download: a slow or oversized answer counts as a failed one.
    size_t configMaxBytes = 256 * 1024;
    double configTimeoutSeconds = 15;

    int randomAd = 0;
    std::string jsonVersion;
    std::string JsonString;
    nlohmann::json itemData;
    bool admobBanner = true;
    bool saBanner = false;
    float adPoints = 0;
    float scenePoints = 0;
    bool IsNetworkAvail = false;
    bool isAdsReady = false;

    // An ad asked for by a check is on screen and has not closed yet.
    bool adShowing() const { return adShowing_; }
    // The question flow asked while that ad was up and waits for the close to go on.
    bool gameWaiting() const { return gameWaiting_; }
    static std::string cacheFile();  // the data folder's "/JsonFile.json"

private:
    Routine OnCheckUpdate();
    Routine OnStartJson();
    Routine DelaySetup();
    Routine delayBackAudio();
    Routine watchdog(long turn);
    bool tryBand(const Band& band);
    void beginTurn();
    AdNetwork* bannerNetwork() const;
    VersionedCache cache() const;
    bool parseInto(const std::string& text);

    bool adShowing_ = false;
    bool gameWaiting_ = false;
    long turn_ = 0;
};
