#pragma once
#include <string>

// The publisher's facts in one place: where the ad configuration, the probe, the promo list and
// the outside links live, the ad networks' identifiers and the scheduler's starting values.
// Read from assets/settings.json (or --settings FILE); anything missing keeps the value below.
struct PublisherSettings {
    // Ads. The defaults point at the sample publisher (scripts/publisher) on this machine.
    std::string adConfigUrl = "http://127.0.0.1:8765/ads/config.json";
    std::string probeUrl = "http://127.0.0.1:8765/probe.txt";
    int admobWeight = 50;
    int superAVideoWeight = 25;
    int superAIntertitialWeight = 25;
    // Credit for an ad. The scene count is at least 2, so the level choice right after launch can
    // never bring an ad (no ads at launch in a children's app).
    int numberOfActivitiesBetweenAds = 3;
    int numberOfScenesBetweenAds = 3;
    std::string admobAndroidBanner = "ca-app-pub-0000000000000000/1000000001";
    std::string admobAndroidInterstitual = "ca-app-pub-0000000000000000/1000000002";
    std::string admobIOSBanner = "ca-app-pub-0000000000000000/2000000001";
    std::string admobIOSInterstitual = "ca-app-pub-0000000000000000/2000000002";
    int placementIdInterstitial = 30001;
    int placementIdVideo = 30002;
    bool testMode = true;
    // The build the ad identifiers are chosen for: "Android" or "iOS".
    std::string buildPlatform = "Android";
    // The stand-in networks of this machine: where their creatives are served, and how they answer
    // ("fill", "no-fill", "fail-load" or "fail-show"), so every branch can be seen.
    std::string localAdsUrl = "http://127.0.0.1:8765/ads/";
    std::string localAdmobMode = "fill";
    std::string localSuperAwesomeMode = "fill";

    // Cross promotion and the parent area's outside links.
    std::string crossPromoUrl = "http://127.0.0.1:8765/promo/crosspromo.json";
    std::string appStoreId = "com.brightowl.learning";
    std::string storePageUrl = "http://127.0.0.1:8765/store/apps/details?id=";  // + appStoreId
    std::string privacyUrl = "http://127.0.0.1:8765/privacy.html";
    std::string likeUsUrl = "http://127.0.0.1:8765/social.html";
    std::string ourAppsUrl = "http://127.0.0.1:8765/apps";
    std::string moreGamesUrl = "http://127.0.0.1:8765/moregames.html";
    std::string supportMail = "support@brightowl.example";

    // Reads a settings text. On a bad text or a bad value: `error` names the key, and the result
    // is the built-in defaults.
    static PublisherSettings parse(const std::string& text, std::string& error);
    // Reads a file; on any fault logs one line and returns the built-in defaults.
    static PublisherSettings load(const std::string& path);
    static std::string defaultPath();  // assets/settings.json

    // The settings the game runs with (the built-in defaults until use() is called).
    static const PublisherSettings& active();
    static void use(const PublisherSettings& settings);
};
