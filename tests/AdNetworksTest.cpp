// The two network controllers with the local networks behind them, the networks filling from a
// publisher on 127.0.0.1, driven into every answer: fill, no fill, failed loads and shows, closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AdTestKit.h"
#include "ads/AdManager.h"
#include "ads/AdmobController.h"
#include "ads/SuperAwesomeScript.h"
#include "ads/local/AdCreativeTap.h"
#include "ads/local/LocalAdInventory.h"
#include "ads/local/LocalAdScreen.h"
#include "ads/local/LocalAdmobNetwork.h"
#include "ads/local/LocalSuperAwesomeNetwork.h"
#include "app/Messages.h"
#include "app/MusicManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/ModalLayer.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"
#include "engine/core/Utf8.h"
#include "engine/sdl/DesktopImageCodec.h"
#include "scenes/Scenes.h"
#include "HostilePictures.h"

using namespace adtest;

namespace {
// Counts what the controllers raise for the scheduler.
struct TurnRecorder {
    // Both networks' closes land in the one closed counter, so a test can ask whether a turn ended
    // exactly once without caring which network ended it; notLoaded hears AdMob alone.
    int closed = 0, notLoaded = 0;
    void onClosed() { ++closed; }
    void onNotLoaded() { ++notLoaded; }
    // Kept as a reference for the destructor, so the world must outlive the recorder; NetworkScene
    // declares its world first for that reason.
    World& world;
    explicit TurnRecorder(World& w) : world(w) {
        AdmobController::hooks(world).AdsClosed.add(Hook::callback<&TurnRecorder::onClosed>(this));
        SuperAwesomeScript::hooks(world).AdsClosed.add(Hook::callback<&TurnRecorder::onClosed>(this));
        AdmobController::hooks(world).InterstitualNotLoaded.add(Hook::callback<&TurnRecorder::onNotLoaded>(this));
    }
    ~TurnRecorder() {
        // Builds the same callbacks as the constructor, from the same methods and the same object,
        // since that is how the hooks find what to remove. A subscription added above needs its
        // partner here, or the hook would keep a pointer to a dead recorder.
        AdmobController::hooks(world).AdsClosed.remove(Hook::callback<&TurnRecorder::onClosed>(this));
        SuperAwesomeScript::hooks(world).AdsClosed.remove(Hook::callback<&TurnRecorder::onClosed>(this));
        AdmobController::hooks(world).InterstitualNotLoaded.remove(Hook::callback<&TurnRecorder::onNotLoaded>(this));
    }
};

// The object "AdManager" as the game builds it, on a publisher the test runs, with music playing.
struct NetworkScene {
    DataDir data;
    // Declared before the world, hence destroyed after it: the networks in the world never outlive
    // the publisher they load from.
    Publisher server;
    World world;
    // Subscribed before the constructor body builds the controllers, so no close or failed show
    // can slip by uncounted.
    TurnRecorder turns{world};
    AdmobController* admob = nullptr;
    SuperAwesomeScript* sa = nullptr;
    LocalAdmobNetwork* localAdmob = nullptr;
    LocalSuperAwesomeNetwork* localSa = nullptr;
    LogLines log;

    // Each mode string picks how one local network answers: "fill", "no-fill", "fail-load" or
    // "fail-show". The defaults give two networks that fill, in test mode.
    explicit NetworkScene(const std::string& admobMode = "fill", const std::string& saMode = "fill",
                          bool testMode = true) {
        // Drains links left over from an earlier test, so that a later check for no opened links
        // speaks of this scene alone.
        Platform::takeOpenedLinks();
        DesktopImageCodec::install();  // the creatives are PNGs the networks decode
        PublisherSettings s = server.settings();
        // The modes go into the settings before buildAdManager reads them; the publisher's other
        // settings stay as the server gave them.
        s.localAdmobMode = admobMode;
        s.localSuperAwesomeMode = saMode;
        s.testMode = testMode;
        World::BuildScope scope(world);
        addMusic(world);
        Scenes::buildAdManager(world, s);
        GameObject* o = world.find("AdManager");
        // Borrowed pointers: the components belong to the AdManager object and are good for as
        // long as the world keeps it.
        admob = o->get<AdmobController>();
        sa = o->get<SuperAwesomeScript>();
        localAdmob = o->get<LocalAdmobNetwork>();
        localSa = o->get<LocalSuperAwesomeNetwork>();
    }

    bool logged(const std::string& line) { return log.has(line); }
    bool loggedStarting(const std::string& part) { return log.hasStarting(part); }
    // The probe has answered and the SuperAwesome controller knows it.
    void waitOnline() { ASSERT_TRUE(runUntil(world, [&] { return sa->IsNetworkAvail; })); }
    // Null once the ad has been destroyed, which is how the tests tell that it is gone.
    GameObject* ad(const std::string& name) { return world.find(name); }
    bool musicPlaying() { return adtest::musicPlaying(world); }
    // One frame runs between press and release and none after it. What the release triggers
    // directly can be checked at once; what waits for a later frame, such as the removal of the
    // ad, needs a runFor by the caller.
    void tapAt(Vec2 p) {
        world.pointerDown(p);
        world.frame(kFrame);
        world.pointerUp(p);
    }
    // Counts over the whole life of the bus, so an expected 1 also means that the message was not
    // sent earlier.
    int sent(const std::string& type) {
        int n = 0;
        for (auto& m : world.bus().sentSoFar()) n += m.type == type;
        return n;
    }
};
}  // namespace

TEST(LocalAdmob, FillsShowsFullScreenClosesOnceAndLoadsTheNextThreeSecondsLater) {
    NetworkScene s;
    // Nothing here asks for the load: the controller does so by itself once the world runs.
    ASSERT_TRUE(runUntil(s.world, [&] { return s.admob->admobInterstitualReceived; }));
    EXPECT_EQ(s.localAdmob->lastContentRating, "G") << "every request asks for content rated G";
    EXPECT_EQ(s.admob->adUnitId_Interstitial, PublisherSettings{}.admobAndroidInterstitual);
    ASSERT_TRUE(s.musicPlaying());

    s.admob->HandleShowAdmobInterstitual();
    EXPECT_TRUE(s.logged("Showing AdmobInterstitual"));
    // The show uses up the loaded ad. The wait for the next load further down relies on this flag
    // having dropped, or it would end at once.
    EXPECT_FALSE(s.admob->admobInterstitualReceived);
    EXPECT_EQ(s.sent(Msg::AdmobInterstitialShown), 1);
    GameObject* ad = s.ad("LocalAdmobInterstitial");
    ASSERT_NE(ad, nullptr);
    EXPECT_NE(ad->get<ModalLayer>(), nullptr);
    EXPECT_EQ(ad->findChild("AdMarkText")->get<Text>()->text, "Ad");
    EXPECT_FALSE(s.musicPlaying()) << "the app is silent behind a full-screen ad";

    // The close button comes within the policy's five seconds; a tap on the creative opens nothing.
    s.tapAt({0, 0});
    EXPECT_TRUE(Platform::takeOpenedLinks().empty());
    // With the next run this brackets the delay: the button is still hidden after about 1.8 s and
    // is there after about 2.1 s.
    runFor(s.world, 1.8);
    // The button is a child from the start and merely inactive, so findChild returns it before it
    // can be seen or tapped.
    EXPECT_FALSE(ad->findChild("AdCloseButton")->activeSelf());
    runFor(s.world, 0.3);
    GameObject* close = ad->findChild("AdCloseButton");
    ASSERT_TRUE(close->activeSelf());
    EXPECT_LE(ad->get<LocalAdScreen>()->look.closeAfterSeconds, LocalAdScreen::kMaxCloseDelay);
    EXPECT_EQ(s.turns.closed, 0);

    s.tapAt(close->worldPosition());
    // Checked with no frame run since the release: the close travels from button to network to
    // controller to hook within the tap itself.
    EXPECT_EQ(s.turns.closed, 1);
    EXPECT_TRUE(s.logged("OnClose Ads"));
    runFor(s.world, 0.1);
    // The object is gone by now, so the ad and close pointers above must not be used from here on.
    EXPECT_EQ(s.ad("LocalAdmobInterstitial"), nullptr);
    EXPECT_EQ(s.turns.closed, 1) << "exactly once";

    // The next load was asked for three seconds after the show, and fills.
    ASSERT_TRUE(runUntil(s.world, [&] { return s.admob->admobInterstitualReceived; }));
    // One load for the ad that was shown and at least one after it.
    EXPECT_GE(s.localAdmob->loadRequests, 2);
    // The single picture left is that of the newly loaded creative; a leak of the shown one would
    // make it two.
    EXPECT_EQ(s.world.pictures().size(), 1u) << "the shown creative's picture went with its ad";
}

// Each case spoils one file and leaves the rest of the publisher as it was. The picture cases
// therefore depend on the test publisher's own inventory naming counting-cove.png, which is
// fetched only after the inventory has been accepted.
TEST(LocalAdmob, WhatTheServerSendsIsCheckedBeforeItIsShown) {
    struct Case {
        const char* path;
        // A std::string because picture bytes include zeros, at which a plain C string would end.
        std::string body;
        const char* line;
    } cases[] = {
        {"ads/admob/inventory.json", R"({"interstitial": [{"file": "../../settings.json"}]})",
         "Interstitial Failed to load: inventory names a file it may not: ../../settings.json"},
        {"ads/admob/inventory.json", R"({"interstitial": [{"file": "a/b.png"}]})",
         "Interstitial Failed to load: inventory names a file it may not: a/b.png"},
        {"ads/admob/inventory.json", "<html>", "Interstitial Failed to load: inventory is not a JSON object"},
        {"ads/admob/counting-cove.png", "<html>not a picture</html>",
         "Interstitial Failed to load: Creative not readable: counting-cove.png"},
        {"ads/admob/counting-cove.png", HostilePictures::text(HostilePictures::manyScans(64, 3000)),
         "Interstitial Failed to load: Creative not readable: counting-cove.png"},
        {"ads/admob/counting-cove.png", HostilePictures::text(HostilePictures::cutShort(320, 180, true)),
         "Interstitial Failed to load: Creative not readable: counting-cove.png"},
        {"ads/admob/counting-cove.png", HostilePictures::text(HostilePictures::pngUnpackingTo(1, 1, 16u << 20)),
         "Interstitial Failed to load: Creative not readable: counting-cove.png"},
    };
    for (auto& c : cases) {
        // The distance from the start of the array is the case's index, which works only because c
        // is a reference to the element and not a copy.
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        NetworkScene s;
        // Replaced before the test runs the world, so the first load already meets the bad answer.
        s.server.answer(c.path, {200, c.body});
        // Waits for the common start of the message, so a wrong reason ends the wait and fails on
        // the next line with the log filled, instead of running into the time limit.
        ASSERT_TRUE(runUntil(s.world, [&] { return s.loggedStarting("Interstitial Failed to load"); })) << c.line;
        EXPECT_TRUE(s.logged(c.line)) << c.line;
        EXPECT_FALSE(s.admob->admobInterstitualReceived);
        EXPECT_EQ(s.world.pictures().size(), 0u);
    }
}

TEST(LocalAdmob, TwoShowsInARowTheSecondAsksForALoadAndFallsBack) {
    NetworkScene s;
    ASSERT_TRUE(runUntil(s.world, [&] { return s.admob->admobInterstitualReceived; }));
    int loads = s.localAdmob->loadRequests;
    // No frame runs between the two shows, so the reload due three seconds later cannot step in.
    // The first takes the loaded ad and the second finds none, which makes the one extra load
    // counted below its own.
    s.admob->HandleShowAdmobInterstitual();
    s.admob->HandleShowAdmobInterstitual();
    EXPECT_TRUE(s.logged("No Ad Loaded "));
    EXPECT_EQ(s.turns.notLoaded, 1);
    EXPECT_EQ(s.localAdmob->loadRequests, loads + 1);
    EXPECT_NE(s.ad("LocalAdmobInterstitial"), nullptr) << "the first one is up";
}

TEST(LocalAdmob, EveryWayALoadOrAShowFailsIsReportedAndEndsNoTurnThatDidNotStart) {
    struct Case {
        const char* mode;
        const char* line;  // the controller's log of the network's answer
    } cases[] = {
        {"no-fill", "Interstitial Failed to load: No fill."},
        {"fail-load", "Interstitial Failed to load: Internal error."},
    };
    for (auto& c : cases) {
        // A fresh scene for each case, so the counters start from zero.
        NetworkScene s(c.mode);
        ASSERT_TRUE(runUntil(s.world, [&] { return s.loggedStarting("Interstitial Failed to load"); })) << c.mode;
        EXPECT_TRUE(s.logged(c.line)) << c.mode;
        EXPECT_FALSE(s.admob->admobInterstitualReceived);
        // With nothing loaded the show raises InterstitualNotLoaded and not AdsClosed: no ad went
        // up, so there is no turn to end.
        s.admob->HandleShowAdmobInterstitual();
        EXPECT_EQ(s.turns.notLoaded, 1) << c.mode;
        EXPECT_EQ(s.turns.closed, 0) << c.mode;
    }

    // A loaded ad that the network then fails to show ends the turn at once, as a close would.
    NetworkScene s("fail-show");
    // In this mode the load still succeeds; the failure comes only with the show.
    ASSERT_TRUE(runUntil(s.world, [&] { return s.admob->admobInterstitualReceived; }));
    s.admob->HandleShowAdmobInterstitual();
    ASSERT_TRUE(runUntil(s.world, [&] { return s.turns.closed > 0; }));
    EXPECT_TRUE(s.logged("Interstitial Failed to show: The ad could not be shown."));
    EXPECT_EQ(s.ad("LocalAdmobInterstitial"), nullptr);
    // Time for a second AdsClosed to turn up, should the failure be reported twice.
    runFor(s.world, 1);
    EXPECT_EQ(s.turns.closed, 1);
}

TEST(LocalAdmob, AServerThatIsNotThereFailsTheLoadWithTheNetworksMessage) {
    NetworkScene s;
    s.localAdmob->baseUrl = "http://127.0.0.1:9/";
    // Asked for by hand after the address was changed, so that this request goes to a port where
    // nothing answers.
    s.admob->HandleLoadAdmobInterstitual();
    ASSERT_TRUE(runUntil(s.world, [&] { return s.loggedStarting("Interstitial Failed to load: Network error"); }));
}

TEST(LocalSuperAwesome, VideoPlaysWithCountdownAndTuneOffersCloseAndClosesOnce) {
    NetworkScene s;
    s.waitOnline();
    // Being online comes first: offline, the controller drops the request and the wait below would
    // never end.
    s.sa->OnLoadDSAVideoAds();
    ASSERT_TRUE(runUntil(s.world, [&] { return s.sa->canShowAds; }));
    EXPECT_TRUE(s.logged("Ad loaded for 30002"));
    // Taken before the show, so that the comparison further down sees only the reload the show
    // brings.
    int loads = s.localSa->video().loadRequests;

    s.sa->OnShowSuperAVideo();
    EXPECT_FALSE(s.sa->canShowAds);
    EXPECT_EQ(s.sent(Msg::SuperAwesomeVideoShown), 1);
    EXPECT_TRUE(s.logged("Now trying to Load SA Video"));
    GameObject* ad = s.ad("LocalSuperAwesomeVideo");
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->get<AudioSource>()->isPlaying()) << "the video's own tune";
    EXPECT_FALSE(s.musicPlaying());
    Vec2 start = ad->findChild("AdCreative")->worldPosition();
    runFor(s.world, 2.1);
    EXPECT_TRUE(s.logged("adShown for 30002"));
    // The text rounds to a near whole second: with five seconds to run, 2.9 are left here and read
    // 3. By 5.1 s it has stopped at 0 and does not go negative.
    EXPECT_EQ(ad->findChild("AdCountdown")->get<Text>()->text, "3");
    Vec2 now = ad->findChild("AdCreative")->worldPosition();
    EXPECT_TRUE(now.x != start.x || now.y != start.y) << "the creative moves";
    EXPECT_FALSE(ad->findChild("AdCloseButton")->activeSelf());
    runFor(s.world, 3.0);
    EXPECT_TRUE(ad->findChild("AdCloseButton")->activeSelf());
    EXPECT_EQ(ad->findChild("AdCountdown")->get<Text>()->text, "0");
    EXPECT_FALSE(ad->get<AudioSource>()->isPlaying());
    // The reload happens while the ad is still up, before any close has been counted.
    EXPECT_GT(s.localSa->video().loadRequests, loads) << "reloaded after the show";
    EXPECT_EQ(s.turns.closed, 0);

    // A tap on the picture is the network's "clicked", and a load while one is loaded its
    // "already loaded": the controller does nothing with either, and nothing opens.
    ASSERT_TRUE(runUntil(s.world, [&] { return s.sa->canShowAds; })) << "the next video";
    s.tapAt({0, 0});
    s.sa->OnLoadDSAVideoAds();
    runFor(s.world, 0.2);
    EXPECT_EQ(ad->findChild("AdCreative")->get<AdCreativeTap>()->taps, 1);
    EXPECT_TRUE(Platform::takeOpenedLinks().empty());
    // The spare load must not cost the ad already waiting, so the flag stays up.
    EXPECT_TRUE(s.sa->canShowAds);
    EXPECT_EQ(s.turns.closed, 0);
    EXPECT_NE(s.ad("LocalSuperAwesomeVideo"), nullptr);

    s.tapAt(ad->findChild("AdCloseButton")->worldPosition());
    runFor(s.world, 0.2);
    EXPECT_EQ(s.turns.closed, 1);
    EXPECT_EQ(s.ad("LocalSuperAwesomeVideo"), nullptr);
    runFor(s.world, 2);
    EXPECT_EQ(s.turns.closed, 1) << "exactly once";
}

TEST(LocalSuperAwesome, EachAnswerOfTheNetworkLeadsWhereItShould) {
    struct Case {
        const char* mode;
        bool loaded;      // canShowAds after the load
        bool retries;     // the controller asked again by itself
        // Null where the controller logs nothing for the answer; the check is then skipped.
        const char* line;
    } cases[] = {
        {"fill", true, false, "Ad loaded for 30001"},
        {"no-fill", false, false, nullptr},  // the network's "empty": nothing to do
        {"fail-load", false, true, "adFailedToLoad for 30001"},
    };
    for (auto& c : cases) {
        NetworkScene s("fill", c.mode);
        s.waitOnline();
        s.sa->OnLoadSAInterstitial();
        // Until the network has answered the first request, then long enough for any retry.
        ASSERT_TRUE(runUntil(s.world, [&] { return !s.localSa->interstitial().loading[30001]; })) << c.mode;
        // Lets the answer reach the controller; the wait that follows covers a further request
        // already under way, and its result is ignored because in most cases there is none.
        runFor(s.world, 0.1);
        runUntil(s.world, [&] { return !s.localSa->interstitial().loading[30001]; });
        // The first retry comes two seconds after a failure, so 2.5 s is enough to catch it and,
        // for the other answers, to show that none comes.
        runFor(s.world, 2.5);
        EXPECT_EQ(s.sa->canShowAds, c.loaded) << c.mode;
        EXPECT_EQ(s.localSa->interstitial().loadRequests > 1, c.retries) << c.mode;
        if (c.line) {
            EXPECT_TRUE(s.logged(c.line)) << c.mode;
        }
        EXPECT_EQ(s.turns.closed, 0) << c.mode;
    }
}

TEST(LocalSuperAwesome, AFailedShowEndsTheTurnAndAsksForANewAd) {
    NetworkScene s("fill", "fail-show");
    s.waitOnline();
    s.sa->OnLoadSAInterstitial();
    ASSERT_TRUE(runUntil(s.world, [&] { return s.sa->canShowAds; }));
    s.sa->ShowSuperAInterstitial();
    // The message goes out with the request to play, before the network answers, so it is counted
    // even though no ad appears.
    EXPECT_EQ(s.sent(Msg::SuperAwesomeInterstitialShown), 1);
    ASSERT_TRUE(runUntil(s.world, [&] { return s.turns.closed > 0; }));
    EXPECT_TRUE(s.logged("adFailedToShow for 30001"));
    EXPECT_EQ(s.ad("LocalSuperAwesomeInterstitial"), nullptr);
    ASSERT_TRUE(runUntil(s.world, [&] { return s.sa->canShowAds; })) << "a new one was loaded";
    EXPECT_EQ(s.turns.closed, 1);
}

// The video's load sets canShowAds, which both formats share, so the controller plays placement
// 30001 with nothing loaded for it. The network's adFailedToShow then has to end the turn, or the
// game would be left waiting for a close.
TEST(LocalSuperAwesome, OnlyTheVideoLoadedAndTheInterstitialDrawnEndsTheTurnOnTheFailedShow) {
    NetworkScene s;
    s.waitOnline();
    s.sa->OnLoadDSAVideoAds();
    ASSERT_TRUE(runUntil(s.world, [&] { return s.sa->canShowAds; }));
    // Raised through the scheduler's hook and not by calling the controller, so the subscription
    // is tested as well.
    AdManager::hooks(s.world).ShowSuperAInterstitual.raise();  // the flag is shared: the play goes out
    ASSERT_TRUE(runUntil(s.world, [&] { return s.turns.closed > 0; }));
    EXPECT_TRUE(s.logged("adFailedToShow for 30001"));
    EXPECT_GE(s.localSa->interstitial().loadRequests, 1) << "a new interstitial is asked for";
}

TEST(LocalSuperAwesome, OfflineNothingIsAskedForAndTestModeFollowsTheSetting) {
    for (bool testMode : {true, false}) {
        NetworkScene s("fill", "fill", testMode);
        // No frame has run, so the probe cannot have answered yet; running the world before these
        // checks would put the scene online.
        EXPECT_FALSE(s.sa->IsNetworkAvail);
        s.sa->OnLoadDSAVideoAds();
        s.sa->OnLoadSAInterstitial();
        EXPECT_EQ(s.localSa->video().loadRequests, 0);
        EXPECT_EQ(s.localSa->interstitial().loadRequests, 0);
        // One call gives both log lines: without a video the controller turns to the interstitial,
        // which fails too.
        s.sa->OnShowSuperAVideo();
        EXPECT_TRUE(s.logged("Fail Show SA Video"));
        EXPECT_TRUE(s.logged("Fail Show SA Interstitial"));
        EXPECT_EQ(s.localSa->video().testMode, testMode);
        EXPECT_EQ(s.localSa->interstitial().testMode, testMode);
        EXPECT_TRUE(s.localSa->video().closeButton);
        EXPECT_TRUE(s.localSa->video().landscape);
    }
}

TEST(LocalAdInventory, TitlesAreCutBetweenCharactersAndANestedListIsRefused) {
    struct Cut {
        std::string text;
        // Counted in characters, not bytes: "Café" is kept whole at 4 although it takes five
        // bytes.
        size_t chars;
        std::string kept;
    } cuts[] = {
        {"Word Woods", 40, "Word Woods"},
        {"A" + std::string(20, '\0') , 3, "A"},  // control characters are left out
        {"Caf\xc3\xa9 Ol\xc3\xa9", 4, "Caf\xc3\xa9"},
        {"\xf0\x9f\xa6\x89 Owl", 1, "\xf0\x9f\xa6\x89"},  // four bytes, one character
        {"ab\xc3", 40, "ab"},                              // a character cut short by the sender
        {"a\xff\xfe" "b\xc0\xaf" "c\xed\xa0\x80" "d", 40, "abcd"},  // not UTF-8: bytes, overlong, surrogate
    };
    for (auto& c : cuts) EXPECT_EQ(Utf8::prefix(c.text, c.chars), c.kept) << c.text;

    // An inventory title of 60 two-byte letters after one plain one: 40 characters, whole.
    std::string e;
    for (int i = 0; i < 60; ++i) e += "\xc3\xa9";
    // The first raw string ends right after the A, inside the open title; the second supplies the
    // closing quote and brackets.
    const std::string list = R"({"interstitial": [{"file": "a.png", "title": "A)" + e + R"("}]})";
    std::vector<LocalAdInventory::Creative> creatives;
    std::string error;
    // Must stop the test on failure, since the next check reads the first element.
    ASSERT_TRUE(LocalAdInventory::read(list, "interstitial", creatives, error)) << error;
    // One plain letter and 39 two-byte ones make 40 characters in 79 bytes. The leading A makes
    // the offsets odd, so a cut at 40 bytes would split a letter.
    EXPECT_EQ(creatives[0].title, "A" + e.substr(0, 39 * 2));

    // The brackets balance, so this is well-formed JSON and the refusal has to come from its depth
    // or shape, not from a syntax error.
    const std::string deep = R"({"interstitial": )" + std::string(60000, '[') + std::string(60000, ']') + "}";
    EXPECT_FALSE(LocalAdInventory::read(deep, "interstitial", creatives, error));
}
