// The remote ad configuration against a real HTTP server on 127.0.0.1: the first start, version
// changes, a missing cache, failing, slow, malformed and oversized answers, and the probe.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AdTestKit.h"
#include "ads/AdManager.h"
#include "ads/NetWorkCheck.h"
#include "app/Messages.h"
#include "engine/core/Log.h"

using namespace adtest;

namespace {
// The weights add up to 99. Against the scene's 10 for AdMob and 20 for the interstitial, 60 and 9
// show that this file was applied; the video weight is 30 in both, so it tells nothing by itself.
const char* const kConfig = R"({"update": "v1", "interstitial": {"admob": 60, "saVideo": 30, "saIntertitial": 9},
    "banners": {"admobBanner": true, "saBanner": false}})";

// Notes the setup hooks in the order they are raised.
struct SetupRecorder {
    // Kept as a sequence, not a set, because the tests compare the order and would also notice a
    // hook raised twice.
    std::vector<std::string> raised;
    void startBanners() { raised.push_back("StartBanners"); }
    void initAds() { raised.push_back("InitAds"); }
    void saBanners() { raised.push_back("SuperAStartBanners"); }
    void loadAdmob() { raised.push_back("LoadAdmobInterstitual"); }
    World& world;
    // The callbacks hold this object's address, so a recorder has to stay where it was built for
    // as long as it is attached.
    explicit SetupRecorder(World& w) : world(w) {
        auto& ads = AdManager::hooks(world);
        ads.StartBanners.add(Hook::callback<&SetupRecorder::startBanners>(this));
        ads.InitAds.add(Hook::callback<&SetupRecorder::initAds>(this));
        ads.SuperAStartBanners.add(Hook::callback<&SetupRecorder::saBanners>(this));
        ads.LoadAdmobInterstitual.add(Hook::callback<&SetupRecorder::loadAdmob>(this));
    }
    // Removal builds the same four method and object pairs that the constructor added. A hook
    // added above without its partner here would leave a callback to a destroyed recorder in the
    // world's hooks.
    ~SetupRecorder() {
        auto& ads = AdManager::hooks(world);
        ads.StartBanners.remove(Hook::callback<&SetupRecorder::startBanners>(this));
        ads.InitAds.remove(Hook::callback<&SetupRecorder::initAds>(this));
        ads.SuperAStartBanners.remove(Hook::callback<&SetupRecorder::saBanners>(this));
        ads.LoadAdmobInterstitual.remove(Hook::callback<&SetupRecorder::loadAdmob>(this));
    }
};

// The order counts. SuperAStartBanners is missing on purpose: a run with AdMob banners must not
// raise it.
const std::vector<std::string> kSetupWithAdmobBanners = {"StartBanners", "InitAds", "LoadAdmobInterstitual"};

// One app start: a scheduler with the scene's weights 10/20/30 fetching from the server.
struct Start {
    // The world has to be declared before the recorder. Members are destroyed in reverse, so the
    // recorder takes its hooks off while the world still exists.
    World world;
    SetupRecorder setup{world};
    AdManager* ads;
    LogLines log;
    explicit Start(Publisher& server, double timeout = 15) {
        // The scope lasts to the end of the constructor, so the url, the weights and the time
        // limit are all set inside it.
        World::BuildScope scope(world);
        ads = world.create("AdManager")->add<AdManager>();
        ads->url = server.url("ads/config.json");
        // Three different values, so a mix-up between the weights shows. In the order of weights()
        // they read {10, 30, 20}, which the tests below take as "nothing applied".
        ads->AdmobWeight = 10;
        ads->SuperAIntertitialWeight = 20;
        ads->SuperAVideoWeight = 30;
        ads->configTimeoutSeconds = timeout;
    }
    // Until the setup ran, or the sequence stopped with a line about the configuration.
    void settle() {
        // The log is taken inside the condition because stoppedOn() searches the lines gathered so
        // far; without it a run that ends in an error line would not be noticed here. Lines
        // without "ad configuration" in them, such as "good", do not end the wait.
        runUntil(world, [&] {
            log.take();
            return !setup.raised.empty() || stoppedOn("ad configuration");
        });
        // Longer than the one second between applying a configuration and its setup, so an empty
        // list of hooks afterwards means that no setup was due.
        runFor(world, 1.5);  // any setup still to come would have come by now
        log.take();
    }
    // Finds the text anywhere in a gathered line, so it also serves for ordinary lines such as
    // "good". It sees what log.take() has collected, so call settle() first.
    bool stoppedOn(const std::string& part) const {
        for (auto& l : log.lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // The order is AdMob, video, interstitial, which is not the order in which the constructor
    // sets them.
    std::vector<int> weights() const { return {ads->AdmobWeight, ads->SuperAVideoWeight, ads->SuperAIntertitialWeight}; }
};

// Looks for leftovers such as a half-written temporary file. A missing file is no failure, an
// empty folder passes, and a directory bearing one of the three names passes too, which the test
// with the blocked cache relies on.
bool onlyTheStoredFiles(const std::string& folder) {
    for (auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename().string() != "JsonFile.json" && e.path().filename().string() != "settings.json" &&
            e.path().filename().string() != "save.json")
            return false;
    return true;
}
}  // namespace

TEST(AdConfig, FirstStartCachesAppliesAndSetsUpOneSecondLater) {
    DataDir data;
    Publisher server;
    server.answer("ads/config.json", {200, kConfig});
    Start s(server);
    // The moment the weight turns 60 is the zero point for the times below, so the test ends here
    // if that never happens.
    ASSERT_TRUE(runUntil(s.world, [&] { return s.ads->AdmobWeight == 60; }));
    EXPECT_TRUE(s.setup.raised.empty()) << "the setup waits a second";
    // 0.9 and then 0.2 more seconds put the two checks at about 0.9 and 1.1, on either side of the
    // one-second wait.
    runFor(s.world, 0.9);
    EXPECT_TRUE(s.setup.raised.empty());
    runFor(s.world, 0.2);
    EXPECT_EQ(s.setup.raised, kSetupWithAdmobBanners);
    EXPECT_EQ(s.weights(), (std::vector<int>{60, 30, 9}));
    // Compared character for character: the cache holds the body as it was served, line break
    // included, not a rewritten form of it.
    EXPECT_EQ(readFile(AdManager::cacheFile()), kConfig);
    EXPECT_EQ(StoredSettings::getString("jsonversion"), "v1");
    EXPECT_TRUE(onlyTheStoredFiles(data.path()));
    // Nothing has taken the log so far in this test; settle() gathers the lines for the comparison
    // below. That one is exact, down to the space that ends "added to load " and the double space
    // in the line after it.
    s.settle();
    const std::vector<std::string> expected = {"good", "added to load ", "added to load  Admob - True SA - False",
                                               "Admob Banner : True", "SA Banner : False", "Admob Weight : 60",
                                               "SA Video Weight : 30", "SA Intertitial Weight : 9"};
    EXPECT_EQ(s.log.lines, expected);
}

TEST(AdConfig, TheVersionDecidesWhetherTheCacheIsReplaced) {
    DataDir data;
    Publisher server;
    server.answer("ads/config.json", {200, kConfig});
    { Start first(server); first.settle(); }

    // Same "update", other values: the cached copy is what counts.
    server.answer("ads/config.json", {200, R"({"update": "v1", "interstitial": {"admob": 5, "saVideo": 5, "saIntertitial": 5},
        "banners": {"admobBanner": true, "saBanner": false}})"});
    {
        // The first start has already been destroyed, but its data folder lives on, so this one
        // finds the cache and the stored version "v1" as a second launch would.
        Start again(server);
        again.settle();
        EXPECT_EQ(again.weights(), (std::vector<int>{60, 30, 9}));
        EXPECT_EQ(readFile(AdManager::cacheFile()), kConfig);
    }

    // A new "update" (a number this time: its text is the version): replaced and applied.
    const std::string v2 = R"({"update": 2, "interstitial": {"admob": "70", "saVideo": 20, "saIntertitial": 9},
        "banners": {"admobBanner": "False", "saBanner": "True"}})";
    // This body also mixes the forms a value may take: the weight "70" is text and becomes 70, and
    // the flags are the texts "False" and "True".
    server.answer("ads/config.json", {200, v2});
    Start changed(server);
    changed.settle();
    EXPECT_EQ(changed.weights(), (std::vector<int>{70, 20, 9}));
    EXPECT_EQ(StoredSettings::getString("jsonversion"), "2");
    EXPECT_EQ(readFile(AdManager::cacheFile()), v2);
    EXPECT_FALSE(changed.ads->admobBanner);
    EXPECT_TRUE(changed.ads->saBanner);
    // An ordinary log line this time, not a stop: it shows that the banners of the other network
    // were chosen.
    EXPECT_TRUE(changed.stoppedOn("Admanager SA Start Banners"));
    // With these banners neither StartBanners nor InitAds is raised, while the AdMob interstitial
    // is still loaded.
    EXPECT_EQ(changed.setup.raised, (std::vector<std::string>{"SuperAStartBanners", "LoadAdmobInterstitual"}));
}

TEST(AdConfig, AMissingCacheIsFetchedAgainAndAFailedSecondFetchSetsNothingUp) {
    DataDir data;
    Publisher server;
    server.answer("ads/config.json", {200, kConfig});
    { Start first(server); first.settle(); }
    // The stored version still says "v1" and so does the server, so a match of versions alone must
    // not be enough when the file is gone.
    std::filesystem::remove(AdManager::cacheFile());
    {
        Start again(server);
        again.settle();
        // One request came from the first start. The second start made two: one that brought the
        // version and one to fill the missing cache, 1 + 2 = 3.
        EXPECT_EQ(server.requests("ads/config.json"), 3) << "once at each start, once more for the cache";
        EXPECT_EQ(readFile(AdManager::cacheFile()), kConfig);
        EXPECT_EQ(again.setup.raised, kSetupWithAdmobBanners);
    }
    std::filesystem::remove(AdManager::cacheFile());
    // The first fetch gets through, the second does not: no setup in this run.
    Start s(server);
    // The answer must change between the two fetches of this start. Request 4 gets the good file,
    // and request 5, the one for the cache, meets the 500.
    runUntil(s.world, [&] { return server.requests("ads/config.json") == 4; });
    server.answer("ads/config.json", {500, "down"});
    runUntil(s.world, [&] { return server.requests("ads/config.json") == 5; });
    runFor(s.world, 2);
    s.settle();
    EXPECT_TRUE(s.setup.raised.empty());
    // The first fetch did bring a good file, yet its 60, 30 and 9 are not applied: the scene's
    // weights stay when the second fetch fails.
    EXPECT_EQ(s.weights(), (std::vector<int>{10, 30, 20}));
}

TEST(AdConfig, ServerErrorSlowServerAndHugeBodyKeepTheScenesValuesAndTheCache) {
    DataDir data;
    Publisher server;
    server.answer("ads/config.json", {200, kConfig});
    { Start first(server); first.settle(); }
    // The third number in an answer is its delay in milliseconds, while the timeout is in seconds:
    // 1500 against 0.3. The huge body is 2u << 20 = 2097152 spaces before a good configuration;
    // JSON allows such spaces, so its size is the reason it is turned down.
    struct Case {
        const char* what;
        Publisher::Answer answer;
        double timeout;
    } cases[] = {
        {"server error", {500, "oops"}, 15},
        {"slower than the limit", {200, kConfig, 1500}, 0.3},
        {"huge body", {200, std::string(2u << 20, ' ') + kConfig}, 15},
    };
    for (auto& c : cases) {
        server.answer("ads/config.json", c.answer);
        // The folder is shared by the three cases and holds a good cache from the first start,
        // which is what makes the checks on the cache and the version meaningful.
        Start s(server, c.timeout);
        s.settle();
        // A first fetch that fails still leads to a setup, unlike a failed second fetch, which
        // leads to none.
        EXPECT_EQ(s.setup.raised, kSetupWithAdmobBanners) << c.what << ": set up at once with the scene's values";
        // The scene's values, not the cached 60, 30 and 9: the cache is left alone but is not used
        // when the server gives no usable answer.
        EXPECT_EQ(s.weights(), (std::vector<int>{10, 30, 20})) << c.what;
        EXPECT_TRUE(s.stoppedOn("ad configuration not fetched")) << c.what;
        EXPECT_FALSE(s.stoppedOn("good")) << c.what;
        EXPECT_EQ(readFile(AdManager::cacheFile()), kConfig) << c.what;
        EXPECT_EQ(StoredSettings::getString("jsonversion"), "v1") << c.what;
    }

    // Slow but within the limits: only later.
    server.answer("ads/config.json", {200, kConfig, 400});
    // The answer comes after 400 ms, well inside the default limit of 15 seconds. At 0.1 seconds
    // the scene's weights must still stand, and the world keeps running meanwhile.
    Start slow(server);
    runFor(slow.world, 0.1);
    EXPECT_EQ(slow.weights(), (std::vector<int>{10, 30, 20}));
    slow.settle();
    EXPECT_EQ(slow.weights(), (std::vector<int>{60, 30, 9}));
}

TEST(AdConfig, ABadFileStopsTheSequenceWhereItIsBadWithOneLine) {
    // Values are taken in the order AdMob, video, interstitial, up to the first bad one. With 44,
    // "6O" (a letter O) and 1, the 44 is applied, the video stays 30, and the interstitial stays
    // 20 although its 1 would do. 2.5 is refused as well, not rounded.
    struct Case {
        const char* body;
        std::vector<int> weights;  // admob, video, interstitial after the start
        const char* line;
    } cases[] = {
        {"<html>not json</html>", {10, 30, 20}, "ad configuration is not a JSON object"},
        {"[1, 2, 3]", {10, 30, 20}, "ad configuration is not a JSON object"},
        {R"({"interstitial": {}})", {10, 30, 20}, "ad configuration has no \"update\""},
        {R"({"update": "w", "banners": {}})", {10, 30, 20}, "ad configuration: no usable \"interstitial\""},
        // The weights before the bad one stay.
        {R"({"update": "w", "interstitial": {"admob": 44, "saVideo": "6O", "saIntertitial": 1}})", {44, 30, 20},
         "ad configuration: no usable \"interstitial\" / \"saVideo\""},
        {R"({"update": "w", "interstitial": {"admob": 44, "saVideo": 2.5, "saIntertitial": 1}})", {44, 30, 20},
         "ad configuration: no usable \"interstitial\" / \"saVideo\""},
        {R"({"update": "w", "interstitial": {"admob": 1, "saVideo": 2, "saIntertitial": 3}})", {1, 2, 3},
         "ad configuration: no usable \"banners\""},
    };
    for (auto& c : cases) {
        // A fresh folder for each case, so no cached copy can step in and hide where the sequence
        // stopped.
        DataDir data;
        Publisher server;
        server.answer("ads/config.json", {200, c.body});
        Start s(server);
        s.settle();
        EXPECT_TRUE(s.stoppedOn(c.line)) << c.body;
        EXPECT_TRUE(s.setup.raised.empty()) << c.body << ": no setup until the next start";
        EXPECT_EQ(s.weights(), c.weights) << c.body;
        int configLines = 0;
        // rfind with position 0 matches at the start of the line and nowhere else, and each match
        // adds 1. A total of 1 means the fault is reported once, without a second complaint from a
        // later step.
        for (auto& l : s.log.lines) configLines += l.rfind("ad configuration", 0) == 0;
        EXPECT_EQ(configLines, 1) << c.body;
    }
}

TEST(AdConfig, TextFormRulesForWeightsAndBannerFlags) {
    // The last two rows belong together. "true" with 1 gives two false flags, and the AdMob
    // fallback then turns the first one on. With a real true for saBanner there is no fallback,
    // and admobBanner shows what "true" really counts as: false.
    struct Case {
        const char* interstitial;
        const char* banners;
        int admob;
        bool admobBanner, saBanner;
    } cases[] = {
        {R"({"admob": "60", "saVideo": 1, "saIntertitial": 1})", R"({"admobBanner": true, "saBanner": false})", 60, true, false},
        {R"({"admob": 60, "saVideo": 1, "saIntertitial": 1})", R"({"admobBanner": "True", "saBanner": "True"})", 60, true, true},
        // Both false: AdMob banners all the same.
        {R"({"admob": 0, "saVideo": 1, "saIntertitial": 1})", R"({"admobBanner": false, "saBanner": false})", 0, true, false},
        // Only the text "True" is true.
        {R"({"admob": 7, "saVideo": 1, "saIntertitial": 1})", R"({"admobBanner": "true", "saBanner": 1})", 7, true, false},
        {R"({"admob": 7, "saVideo": 1, "saIntertitial": 1})", R"({"admobBanner": "true", "saBanner": true})", 7, false, true},
    };
    for (auto& c : cases) {
        DataDir data;
        Publisher server;
        // The pieces join into one object; the closing brace at the end belongs to the outer one,
        // as each piece brings its own.
        server.answer("ads/config.json", {200, std::string(R"({"update": "t", "interstitial": )") + c.interstitial +
                                                 R"(, "banners": )" + c.banners + "}"});
        Start s(server);
        s.settle();
        EXPECT_EQ(s.ads->AdmobWeight, c.admob) << c.interstitial;
        EXPECT_EQ(s.ads->admobBanner, c.admobBanner) << c.banners;
        EXPECT_EQ(s.ads->saBanner, c.saBanner) << c.banners;
        EXPECT_FALSE(s.setup.raised.empty()) << c.banners;
    }
}

TEST(AdConfig, ACacheThatCannotBeWrittenKeepsTheOldVersionSoTheNextStartTriesAgain) {
    DataDir data;
    Publisher server;
    server.answer("ads/config.json", {200, kConfig});
    std::filesystem::create_directory(AdManager::cacheFile());  // in the way of the rename
    Start s(server);
    s.settle();
    EXPECT_TRUE(s.stoppedOn("could not write JsonFile.json"));
    // The version must not be stored when the file was not. If "v1" were remembered here, the next
    // start would take the missing copy for an up-to-date one.
    EXPECT_EQ(StoredSettings::getString("jsonversion"), "");
    // The directory passes by its name, so what this check can catch is a temporary file left
    // behind by the failed rename.
    EXPECT_TRUE(onlyTheStoredFiles(data.path()));
}

TEST(AdConfig, WhatWouldNotApplyIsNeverCachedAndTheCachedCopyStaysInUse) {
    // 100000 arrays inside each other, a depth that could exhaust the stack of a parser that
    // recurses without a limit.
    const std::string deep = std::string(100000, '[') + "1" + std::string(100000, ']');
    // "v2" differs from the cached "v1", so the version alone would call for replacing the cache;
    // the weights have to be what prevents it.
    auto withWeights = [](const std::string& weights) {
        return R"({"update": "v2", "interstitial": )" + weights + R"(, "banners": {"admobBanner": true, "saBanner": false}})";
    };
    // 2147483647 is the largest 32-bit int, so adding two of them would overflow. The negative
    // case adds up to 90, which looks harmless as a sum, so each weight has to be checked by
    // itself.
    struct Case {
        const char* what;
        std::string body;
        bool setUp;  // the cached copy is applied
    } cases[] = {
        {"a nested \"update\"", R"({"update": )" + deep + "}", false},
        {"a nested weight", withWeights(R"({"admob": )" + deep + R"(, "saVideo": 1, "saIntertitial": 1})"), false},
        {"a weight over 100", withWeights(R"({"admob": 2147483647, "saVideo": 2147483647, "saIntertitial": 1})"), true},
        {"a negative weight", withWeights(R"({"admob": -30, "saVideo": 60, "saIntertitial": 60})"), true},
        {"all weights 0", withWeights(R"({"admob": 0, "saVideo": 0, "saIntertitial": 0})"), true},
        {"a weight that is no integer", withWeights(R"({"admob": 5, "saVideo": "x", "saIntertitial": 0})"), true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataDir data;
        Publisher server;
        server.answer("ads/config.json", {200, kConfig});
        { Start first(server); first.settle(); }
        server.answer("ads/config.json", {200, c.body});
        Start s(server);
        s.settle();
        EXPECT_EQ(readFile(AdManager::cacheFile()), kConfig);
        EXPECT_EQ(StoredSettings::getString("jsonversion"), "v1");
        // Two outcomes: a body that reads as JSON but has unusable weights falls back to the
        // cached 60, 30 and 9, while one nested too deep counts as no JSON object and ends the
        // sequence with the scene's weights.
        if (c.setUp) {
            EXPECT_EQ(s.weights(), (std::vector<int>{60, 30, 9}));
            EXPECT_EQ(s.setup.raised, kSetupWithAdmobBanners);
        } else {
            EXPECT_EQ(s.weights(), (std::vector<int>{10, 30, 20}));
            EXPECT_TRUE(s.stoppedOn("ad configuration is not a JSON object"));
        }
    }
}

TEST(AdConfig, RefusedWeightsLeaveTheScenesThreeAndSetNothingUp) {
    // The same kinds of bad weights as above, but with no cached copy to fall back on. The last
    // row lies just one past the upper end.
    const char* refused[] = {R"({"admob": 2147483647, "saVideo": 2147483647, "saIntertitial": 1})",
                             R"({"admob": -30, "saVideo": 60, "saIntertitial": 60})",
                             R"({"admob": 0, "saVideo": 0, "saIntertitial": 0})",
                             R"({"admob": 101, "saVideo": 0, "saIntertitial": 0})"};
    for (const char* weights : refused) {
        SCOPED_TRACE(weights);
        DataDir data;
        Publisher server;
        server.answer("ads/config.json", {200, std::string(R"({"update": "w", "interstitial": )") + weights +
                                                 R"(, "banners": {"admobBanner": true, "saBanner": false}})"});
        Start s(server);
        s.settle();
        // Weights out of range are refused as a set: with 101, 0 and 0 not even the two valid
        // zeros are applied. A value that is no integer differs, as the weights before it stay.
        EXPECT_EQ(s.weights(), (std::vector<int>{10, 30, 20}));
        EXPECT_TRUE(s.stoppedOn("ad configuration: weights refused"));
        EXPECT_TRUE(s.setup.raised.empty());
        // Neither the file nor its version is kept, so nothing of a refused configuration reaches
        // the next start.
        EXPECT_FALSE(std::filesystem::exists(AdManager::cacheFile()));
        EXPECT_EQ(StoredSettings::getString("jsonversion"), "");
    }
    // 100 and 0 are the ends of the range.
    DataDir data;
    Publisher server;
    server.answer("ads/config.json", {200, R"({"update": "w", "interstitial": {"admob": 100, "saVideo": 0, "saIntertitial": 0},
        "banners": {"admobBanner": true, "saBanner": false}})"});
    Start s(server);
    s.settle();
    // Zeros are fine as long as one weight is above 0; it is three zeros together that are
    // refused.
    EXPECT_EQ(s.weights(), (std::vector<int>{100, 0, 0}));
}

TEST(AdConfig, ACachedCopyThatDoesNotReadOrApplyIsFetchedAgainWhateverTheVersionSays) {
    // Three ways for a cache to be useless: nested too deep, cut off in the middle, and good JSON
    // whose weight of 500 is over 100.
    const std::string planted[] = {
        std::string(100000, '[') + std::string(100000, ']'),
        "{\"update\": \"v1\",",
        R"({"update": "v1", "interstitial": {"admob": 500, "saVideo": 1, "saIntertitial": 1}, "banners": {"admobBanner": true, "saBanner": false}})",
    };
    for (auto& text : planted) {
        SCOPED_TRACE(text.substr(0, 40));
        DataDir data;
        Publisher server;
        server.answer("ads/config.json", {200, kConfig});
        // The same version as the server's, so a start that trusted the version alone would go on
        // to use the planted file.
        StoredSettings::setString("jsonversion", "v1");  // as an older build left it
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the start below reads it.
        std::ofstream(AdManager::cacheFile()) << text;
        Start s(server);
        s.settle();
        // One fetch for the version and a second to replace the cached copy that could not be
        // used.
        EXPECT_EQ(server.requests("ads/config.json"), 2);
        EXPECT_EQ(readFile(AdManager::cacheFile()), kConfig);
        EXPECT_EQ(s.weights(), (std::vector<int>{60, 30, 9}));
        EXPECT_EQ(s.setup.raised, kSetupWithAdmobBanners);
    }
}

TEST(AdConfig, AHugeUpdateValueIsRememberedShortAndStillMatches) {
    DataDir data;
    Publisher server;
    // The version is 250 * 1024 = 256000 characters long.
    const std::string huge = R"({"update": ")" + std::string(250 * 1024, 'u') +
                             R"(", "interstitial": {"admob": 60, "saVideo": 30, "saIntertitial": 9}, "banners": {"admobBanner": true, "saBanner": false}})";
    server.answer("ads/config.json", {200, huge});
    { Start first(server); first.settle(); EXPECT_EQ(first.weights(), (std::vector<int>{60, 30, 9})); }
    // Under 1024 bytes for the whole settings file, so the long version cannot have been stored as
    // it is, yet it has to be recognised at the next start.
    EXPECT_LT(std::filesystem::file_size(data.file("settings.json")), 1024u);
    // The same version at the next start: the cached copy is what counts.
    const std::string edited = R"({"update": "x", "interstitial": {"admob": 1, "saVideo": 2, "saIntertitial": 3}, "banners": {"admobBanner": true, "saBanner": false}})";
    // The planted copy calls itself "x", unlike the server's version. It is used all the same,
    // which shows that the comparison is with the stored version and not with the text inside the
    // cache. The weights 1, 2 and 3 tell it from the served ones.
    std::ofstream(AdManager::cacheFile(), std::ios::trunc) << edited;
    Start again(server);
    again.settle();
    EXPECT_EQ(again.weights(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(readFile(AdManager::cacheFile()), edited);
}

TEST(NetWorkCheck, AnnouncesOnceWhetherTheProbeGotThrough) {
    struct Case {
        bool serve;
        const char* line;
    } cases[] = {{true, "yes net"}, {false, "no net"}};
    for (auto& c : cases) {
        Publisher server;
        if (!c.serve) server.answer("probe.txt", {404, ""});
        World w;
        Log::setEcho(false);
        // The log is shared by the tests, so earlier lines are thrown away; the comparison below
        // expects exactly one line.
        Log::take();
        w.create("NetWorkCheck")->add<NetWorkCheck>()->url = server.url("probe.txt");
        ASSERT_TRUE(runUntil(w, [&] { return !w.bus().sentSoFar().empty(); }));
        // One more second after the first message, so that a second announcement would be counted
        // too.
        runFor(w, 1);
        auto sent = w.bus().takeSent();
        // Must hold before sent[0] is read, as an empty list has no first element.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, "OnNetWorkCheck");
        EXPECT_EQ(std::get<bool>(sent[0].data), c.serve);
        EXPECT_EQ(Log::take(), std::vector<std::string>{c.line});
        Log::setEcho(true);
    }
}

TEST(NetWorkCheck, ASlowProbeOnlyDelaysTheAnswerAndAStuckOneEndsAtItsLimit) {
    Publisher server;
    server.answer("probe.txt", {200, "ok", 300});
    World w;
    auto* probe = w.create("NetWorkCheck")->add<NetWorkCheck>();
    probe->url = server.url("probe.txt");
    // A single frame is over long before the 300 ms answer, so the check below shows that a slow
    // probe neither blocks the frame nor announces anything early.
    w.frame(kFrame);
    EXPECT_TRUE(w.bus().sentSoFar().empty());
    ASSERT_TRUE(runUntil(w, [&] { return !w.bus().sentSoFar().empty(); }));
    EXPECT_TRUE(std::get<bool>(w.bus().sentSoFar()[0].data));

    server.answer("probe.txt", {200, "ok", 1000});
    // A world of its own, because the first one's bus already holds a message and would satisfy
    // the wait at once.
    World stuck;
    auto* late = stuck.create("NetWorkCheck")->add<NetWorkCheck>();
    late->url = server.url("probe.txt");
    // 0.3 seconds against an answer after 1000 ms: the limit comes first and is announced as no
    // network, although the server would have answered in the end.
    late->timeoutSeconds = 0.3;
    ASSERT_TRUE(runUntil(stuck, [&] { return !stuck.bus().sentSoFar().empty(); }));
    EXPECT_FALSE(std::get<bool>(stuck.bus().sentSoFar()[0].data));
}
