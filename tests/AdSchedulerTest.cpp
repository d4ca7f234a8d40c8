// The ad scheduler: credit, the draw and its bands, fallbacks, the end of an ad turn and the
// watchdog, on a small scene with recording network clients.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "AdFakes.h"
#include "AdTestKit.h"
#include "ads/AdManager.h"
#include "ads/AdmobController.h"
#include "ads/SuperAwesomeScript.h"
#include "app/MainAppManager.h"
#include "app/Messages.h"
#include "app/MusicManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "quiz/GameDecider.h"
#include "quiz/QuizGame.h"

using namespace adtest;
using SuperAwesome::SAEvent;

namespace {
// The fake formats only record these numbers, so a test can tell from a recorded play or load
// which placement was meant.
constexpr int kVideo = 30002, kInterstitial = 30001;

// The one mini-game of level 6, counting the questions it was asked to set up.
class CountingGame : public QuizGame {
public:
    // Goes under the name of the real mini-game, so the question set up for level 6 ends in this
    // counter.
    COMPONENT_NAME(DictionaryGame)
    void SetupQuestion() override { ++setups; }
    int setups = 0;
};

// The real scheduler and controllers on fake clients. As the fakes never answer, a test moves the
// scene on by hand: online() for the probe, ready() for the credit, bothLoaded() for the fills,
// and a fired event for the close.
struct AdScene {
    DataDir data;
    // The network clients outlive the world whose controllers use them.
    FakeAdmob admobClient;
    FakeSuperAwesome saClient;
    World world;
    AdManager* ads = nullptr;
    AdmobController* admob = nullptr;
    SuperAwesomeScript* sa = nullptr;
    CountingGame* game = nullptr;
    LogLines log;

    // Without the game there is no "GameManager" in the world, as in a scene that asks no
    // questions.
    explicit AdScene(bool withGame = true) {
        World::BuildScope scope(world);
        world.create("MainAppManager")->add<MainAppManager>();
        addMusic(world);
        GameObject* o = world.create("AdManager");
        ads = o->add<AdManager>();
        ads->url = "http://127.0.0.1:9/none";  // nothing answers: the scene's weights stay
        // The weights add up to the bands of the draw: 1 to 50 for AdMob, 51 to 75 for the
        // SuperAwesome interstitial (50 + 25), and 76 upwards for the video.
        ads->AdmobWeight = 50;
        ads->SuperAIntertitialWeight = 25;
        ads->SuperAVideoWeight = 25;
        // Both thresholds are 3, and ready() sends exactly three activity points to match; change
        // them together.
        ads->numberOfActivitiesBetweenAds = 3;
        ads->numberOfScenesBetweenAds = 3;
        admob = o->add<AdmobController>();
        // Clients and placement ids are set before the first frame, which begin() runs. Tests read
        // admobClient.last only after that call, since it is null until the controller has created
        // its ad.
        admob->client = &admobClient;
        sa = o->add<SuperAwesomeScript>();
        sa->client = &saClient;
        sa->placementIdInterstitial = kInterstitial;
        sa->placementIdVideo = kVideo;
        if (withGame) {
            GameObject* manager = world.create("GameManager");
            manager->add<GameDecider>();
            game = manager->add<CountingGame>();
        }
    }

    // The first frame: the first question starts (nothing is ready yet).
    void begin(int level = 6) {
        // The level has to be set before the frame, because the first question is chosen in it.
        MainAppManager::Instance(world)->levelNumber = level;
        world.frame(kFrame);
        takeLog();
    }
    // Gives the probe's answer as a message on the bus, so no test has to wait for a real
    // connection.
    void online() { world.bus().send(nullptr, Msg::NetWorkCheck, true); }
    void ready() {
        // Three points of 1.0 reach the threshold of 3: isAdsReady becomes true and adPoints
        // starts again at 0.
        for (int i = 0; i < 3; ++i) world.bus().send(nullptr, Msg::QuestionOver, 1.0f);
    }
    void bothLoaded() {
        // Sets the controllers' flags directly, because a load on a fake client is recorded and
        // never completes. A show uses the flag up, so a second ad needs it set again.
        admob->admobInterstitualReceived = true;
        sa->canShowAds = true;
    }
    bool musicPlaying() { return adtest::musicPlaying(world); }
    const std::vector<std::string>& takeLog() { return log.take(); }
    bool logged(const std::string& line) { return log.has(line); }
    int count(const std::string& line) { return log.count(line); }
};
}  // namespace

TEST(AdScheduler, ActivityPointsMakeItReadyAtTheThresholdAndRestart) {
    {
    AdScene s;
    s.begin();
    s.world.bus().send(nullptr, Msg::QuestionOver, 1.0f);
    s.world.bus().send(nullptr, Msg::QuestionOver, 1.0f);
    EXPECT_FALSE(s.ads->isAdsReady);
    EXPECT_EQ(s.ads->adPoints, 2.0f);
    s.world.bus().send(nullptr, Msg::QuestionOver, 1.0f);  // a total equal to the threshold counts
    EXPECT_TRUE(s.ads->isAdsReady);
    // The points are spent when they turn into readiness; from here isAdsReady alone carries the
    // credit.
    EXPECT_EQ(s.ads->adPoints, 0.0f);
    EXPECT_TRUE(s.logged("1 more Ad Points"));
    EXPECT_TRUE(s.logged("3 Total Ad Points "));
    }
    // One scene at a time: the scheduler is a single instance.
    AdScene halves;
    halves.begin();
    // Points may be fractions: 1.5 is below 3, and the second 1.5 brings the total to exactly 3.0,
    // which is enough.
    halves.world.bus().send(nullptr, Msg::QuestionOver, 1.5f);
    EXPECT_FALSE(halves.ads->isAdsReady);
    halves.world.bus().send(nullptr, Msg::QuestionOver, 1.5f);  // compared as floats: 3.0 >= 3
    EXPECT_TRUE(halves.ads->isAdsReady);
    EXPECT_TRUE(halves.logged("1.5 more Ad Points"));
}

TEST(AdScheduler, DrawsFallInTheirBandsWithEachBoundInTheEarlierBand) {
    struct Case {
        int draw;
        const char* line;  // the branch taken
        int admobShows, interstitialPlays, videoPlays;
    } cases[] = {
        {1, "Going Admob Ads", 1, 0, 0},          {50, "Going Admob Ads", 1, 0, 0},
        {51, "Going SA Ads Interstitial", 0, 1, 0}, {75, "Going SA Ads Interstitial", 0, 1, 0},
        {76, "Going SA Ads Video", 0, 0, 1},      {99, "Going SA Ads Video", 0, 0, 1},
    };
    for (const Case& c : cases) {
        AdScene s;
        s.begin();
        s.online();
        s.ready();
        s.bothLoaded();
        seedForDraw(s.world, c.draw);
        EXPECT_TRUE(s.ads->OnCheckAds()) << c.draw;
        EXPECT_EQ(s.ads->randomAd, c.draw);
        EXPECT_TRUE(s.logged(c.line)) << c.draw;
        EXPECT_EQ(s.admobClient.last->shows, c.admobShows) << c.draw;
        EXPECT_EQ(s.saClient.interstitialFormat.plays.size(), size_t(c.interstitialPlays)) << c.draw;
        EXPECT_EQ(s.saClient.videoFormat.plays.size(), size_t(c.videoPlays)) << c.draw;
        EXPECT_FALSE(s.ads->isAdsReady) << c.draw;
    }
}

TEST(AdScheduler, ADrawnNetworkWithNothingLoadedAsksForALoadAndPlayGoesOn) {
    struct Case {
        int draw;
        int admobLoads, videoLoads, interstitialLoads;  // requested by this check
    } cases[] = {
        {20, 1, 0, 0},  // AdMob: its interstitial is loaded again
        {60, 0, 1, 0},  // SuperAwesome interstitial band: the video is requested
        {90, 0, 0, 1},  // video band: the interstitial is requested
    };
    for (const Case& c : cases) {
        AdScene s;
        s.begin();
        s.online();
        s.ready();
        size_t admobBefore = s.admobClient.last->requests.size();
        size_t videoBefore = s.saClient.videoFormat.loads.size();
        size_t interBefore = s.saClient.interstitialFormat.loads.size();
        seedForDraw(s.world, c.draw);
        EXPECT_FALSE(s.ads->OnCheckAds()) << c.draw;
        EXPECT_TRUE(s.ads->isAdsReady) << "readiness stays for the next question";
        EXPECT_EQ(s.admobClient.last->requests.size() - admobBefore, size_t(c.admobLoads)) << c.draw;
        EXPECT_EQ(s.saClient.videoFormat.loads.size() - videoBefore, size_t(c.videoLoads)) << c.draw;
        EXPECT_EQ(s.saClient.interstitialFormat.loads.size() - interBefore, size_t(c.interstitialLoads)) << c.draw;
    }
}

TEST(AdScheduler, AllWeightsZeroRaisesTheAdmobShowAndNeverClearsReadiness) {
    AdScene zero;
    zero.begin();
    zero.online();
    zero.ready();
    zero.ads->AdmobWeight = zero.ads->SuperAIntertitialWeight = zero.ads->SuperAVideoWeight = 0;
    for (int draw : {1, 50, 99}) {
        seedForDraw(zero.world, draw);
        EXPECT_FALSE(zero.ads->OnCheckAds());
        EXPECT_TRUE(zero.ads->isAdsReady);
    }
    // Each check raised the AdMob show, which, with nothing loaded, asked for a load.
    EXPECT_EQ(zero.count("No Ad Loaded "), 3);
    EXPECT_FALSE(zero.logged("Going Admob Ads"));
}

TEST(AdScheduler, AdmobWeightOf99TakesEveryDraw) {
    AdScene all;
    all.begin();
    all.online();
    all.ads->AdmobWeight = 99;
    all.ads->SuperAIntertitialWeight = all.ads->SuperAVideoWeight = 0;
    for (int draw : {1, 98, 99}) {
        all.ready();
        seedForDraw(all.world, draw);
        all.admob->admobInterstitualReceived = true;
        EXPECT_TRUE(all.ads->OnCheckAds()) << draw;
        all.admobClient.last->OnAdClosed.fire();
        runFor(all.world, 0.5);
    }
    EXPECT_EQ(all.count("Going Admob Ads"), 3);
    EXPECT_EQ(all.admobClient.last->shows, 3);
}

TEST(AdScheduler, OfflineEveryCheckSaysNoWhileCreditStillAccumulates) {
    AdScene s;
    s.begin();
    s.bothLoaded();
    s.ready();
    for (int draw : {1, 60, 90}) {
        seedForDraw(s.world, draw);
        EXPECT_FALSE(s.ads->OnCheckAds());
        EXPECT_EQ(s.ads->randomAd, draw) << "the draw is made on every call";
    }
    EXPECT_TRUE(s.ads->isAdsReady);
    s.world.bus().send(nullptr, Msg::QuestionOver, 1.0f);
    EXPECT_EQ(s.ads->adPoints, 1.0f);
    EXPECT_FALSE(s.logged("Going Admob Ads"));
    EXPECT_EQ(s.admobClient.last->shows, 0);
}

TEST(AdScheduler, SceneThresholdReachedOfflineWaitsForTheProbeThenTheNextQuestionShowsTheAd) {
    AdScene s;
    s.begin();
    s.bothLoaded();
    // The third message reaches the threshold and the fourth goes past it. Unlike adPoints,
    // scenePoints is not cleared on reaching it, only when an ad starts, hence the 4.
    for (int i = 0; i < 4; ++i) s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    EXPECT_TRUE(s.ads->isAdsReady);
    EXPECT_EQ(s.ads->scenePoints, 4.0f) << "the scene points keep growing while no ad starts";
    EXPECT_TRUE(s.logged("3 Total Scene Points "));
    EXPECT_EQ(s.admobClient.last->shows, 0);

    s.online();
    int before = s.game->setups;
    s.ads->AdmobWeight = 99;  // the question flow draws from the clock: any draw goes to AdMob
    // The readiness earned offline is used here: the question flow makes its own check, finds the
    // network up and shows the ad instead of setting up a question.
    s.world.find("GameManager")->get<GameDecider>()->decideWhichGame();
    EXPECT_TRUE(s.logged("toads"));
    EXPECT_EQ(s.admobClient.last->shows, 1);
    EXPECT_EQ(s.game->setups, before) << "no question beneath the ad";
}

TEST(AdScheduler, OnlineSceneThresholdShowsAtOnceAndClearsTheScenePoints) {
    AdScene s;
    s.begin();
    s.online();
    s.bothLoaded();
    s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    EXPECT_EQ(s.admobClient.last->shows, 0);
    seedForDraw(s.world, 10);
    s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    EXPECT_EQ(s.admobClient.last->shows, 1);
    EXPECT_EQ(s.ads->scenePoints, 0.0f);
    EXPECT_FALSE(s.ads->isAdsReady);
}

TEST(AdScheduler, CloseBringsTheNextQuestionAtOnceAndTheMusicAfterAThirdOfASecond) {
    for (bool musicOn : {true, false}) {
        AdScene s;
        s.begin();
        s.online();
        s.bothLoaded();
        s.world.find("MusicManager")->get<MusicManager>()->musicStatus = musicOn;
        s.ready();
        s.ads->AdmobWeight = 99;  // the question flow draws from the clock
        s.world.find("GameManager")->get<GameDecider>()->decideWhichGame();
        ASSERT_TRUE(s.ads->adShowing());
        s.world.find("MusicManager")->get<AudioSource>()->stop();  // as the network's full-screen ad does
        int setups = s.game->setups;
        s.world.bus().send(nullptr, Msg::QuestionOver, 1.0f);  // credit earned meanwhile is reset too

        s.admobClient.last->OnAdClosed.fire();
        EXPECT_TRUE(s.logged("OnClose Ads"));
        EXPECT_TRUE(s.logged("Ads Closed"));
        EXPECT_EQ(s.game->setups, setups + 1) << "no frame of an empty board after the ad";
        EXPECT_EQ(s.count("Reset Game"), 1);
        runFor(s.world, 0.28);
        EXPECT_FALSE(s.musicPlaying());
        runFor(s.world, 0.05);
        EXPECT_EQ(s.musicPlaying(), musicOn) << "music only when it is switched on";
        EXPECT_EQ(s.game->setups, setups + 1);
        EXPECT_EQ(s.count("Reset Game"), 1);
        EXPECT_EQ(s.ads->adPoints, 0.0f);
        EXPECT_FALSE(s.ads->isAdsReady);
        runFor(s.world, 5);
        EXPECT_EQ(s.game->setups, setups + 1) << "one question, not two";
    }
}

TEST(AdScheduler, CloseWithoutAGameManagerStartsNoQuestionButResetsTheCredit) {
    AdScene s(false);
    s.begin();
    s.online();
    s.bothLoaded();
    s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    s.world.bus().send(nullptr, Msg::QuestionOver, 1.0f);
    seedForDraw(s.world, 60);
    s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    ASSERT_EQ(s.saClient.interstitialFormat.plays.size(), 1u);
    s.world.bus().send(nullptr, Msg::QuestionOver, 1.0f);
    s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);

    s.saClient.interstitialFormat.fire(kInterstitial, SAEvent::adClosed);
    runFor(s.world, 0.4);
    EXPECT_TRUE(s.logged("Ads Closed"));
    EXPECT_FALSE(s.logged("Reset Game"));
    EXPECT_EQ(s.ads->adPoints, 0.0f);
    EXPECT_EQ(s.ads->scenePoints, 0.0f);
    EXPECT_TRUE(s.musicPlaying());
}

TEST(AdScheduler, AnAdStartedOnASceneChangeKeepsTheNextScenesFirstQuestionWaiting) {
    AdScene s;
    s.begin();
    s.online();
    s.bothLoaded();
    int setups = s.game->setups;
    for (int i = 0; i < 2; ++i) s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    seedForDraw(s.world, 10);
    s.world.bus().send(nullptr, Msg::SceneOver, 1.0f);
    ASSERT_TRUE(s.ads->adShowing());
    // The new scene asks while the ad is still up: it waits instead of starting beneath it.
    s.world.find("GameManager")->get<GameDecider>()->decideWhichGame();
    EXPECT_TRUE(s.logged("toads"));
    EXPECT_EQ(s.game->setups, setups);
    s.admobClient.last->OnAdClosed.fire();
    runFor(s.world, 0.4);
    EXPECT_EQ(s.game->setups, setups + 1);
}

TEST(AdScheduler, FallbacksTurnToTheOtherNetwork) {
    AdScene s;
    s.begin();
    s.online();
    s.sa->canShowAds = true;
    // AdMob asked to show with nothing loaded: a SuperAwesome video instead.
    AdManager::hooks(s.world).ShowAdmobInterstitual.raise();
    EXPECT_TRUE(s.logged("No Ad Loaded "));
    EXPECT_EQ(s.saClient.videoFormat.plays, std::vector<int>{kVideo});
    // Banners: AdMob's failure starts SuperAwesome's (which show nothing in this game).
    s.ads->AdmobBannerNotLoaded();
    s.ads->SAVideoAdsNotLoaded();
    s.ads->SAInterstitualAdsNotLoaded();
    EXPECT_EQ(s.saClient.videoFormat.loads.back(), kVideo);
    EXPECT_EQ(s.saClient.interstitialFormat.loads.back(), kInterstitial);
}

TEST(AdScheduler, WatchdogEndsAnAdTurnThatNeverClosesAndALateCloseStartsNoSecondQuestion) {
    AdScene s;
    s.begin();
    s.online();
    s.bothLoaded();
    s.ready();
    s.ads->AdmobWeight = 99;  // the question flow draws from the clock
    s.world.find("GameManager")->get<GameDecider>()->decideWhichGame();
    int setups = s.game->setups;
    runFor(s.world, 59.9);
    EXPECT_EQ(s.game->setups, setups);
    EXPECT_FALSE(s.logged("Ads Closed"));
    runFor(s.world, 0.2);
    EXPECT_TRUE(s.logged("Ad turn ended: no close 60 s after the show"));
    EXPECT_EQ(s.count("Ads Closed"), 1);
    runFor(s.world, 0.4);
    EXPECT_EQ(s.game->setups, setups + 1);
    EXPECT_FALSE(s.ads->adShowing());

    // The network's close comes at last: the turn is over already.
    s.admobClient.last->OnAdClosed.fire();
    runFor(s.world, 0.4);
    EXPECT_EQ(s.game->setups, setups + 1);
    EXPECT_EQ(s.count("Reset Game"), 1);

    // A turn that closes in time leaves no watchdog behind.
    s.ready();
    s.admob->admobInterstitualReceived = true;
    seedForDraw(s.world, 10);
    ASSERT_TRUE(s.ads->OnCheckAds());
    s.admobClient.last->OnAdClosed.fire();
    runFor(s.world, 61);
    EXPECT_EQ(s.count("Ad turn ended: no close 60 s after the show"), 1);
}

TEST(AdScheduler, SecondCopyGoesWithItsControllersAndTheFirstKeepsItsSubscriptions) {
    AdScene s;
    s.begin();
    GameObject* copy;
    {
        World::BuildScope scope(s.world);
        copy = s.world.create("AdManager");
        copy->add<AdManager>();
        copy->add<AdmobController>();
        copy->add<SuperAwesomeScript>();
    }
    EXPECT_TRUE(copy->destroyed());
    s.world.frame(kFrame);
    EXPECT_EQ(AdManager::instance(s.world), s.ads);
    EXPECT_EQ(AdmobController::hooks(s.world).AdsClosed.size(), 1u);
    EXPECT_EQ(AdManager::hooks(s.world).ShowAdmobInterstitual.size(), 1u);
    s.world.bus().send(nullptr, Msg::QuestionOver, 1.0f);
    EXPECT_EQ(s.count("1 Total Ad Points "), 1) << "one scheduler counts";
}

TEST(AdScheduler, ADrawPastEveryBandShowsOnlyInsideAnAdTurn) {
    struct Case {
        const char* what;
        int admob, interstitial, video;  // weights
        int draw;
        bool admobLoaded, saLoaded;
        bool turn;  // an ad went up, in a turn of its own
        int admobShows, videoPlays;
    } cases[] = {
        {"weights adding up to 30, AdMob loaded", 10, 10, 10, 50, true, false, true, 1, 0},
        {"weights adding up to 30, only SuperAwesome loaded", 10, 10, 10, 50, false, true, true, 0, 1},
        {"weights adding up to 30, nothing loaded", 10, 10, 10, 50, false, false, false, 0, 0},
        {"negative weights", -50, 20, 20, 40, true, true, true, 1, 0},
        // Weights a scene may hold: summed in 64 bits, so the largest reach every draw.
        {"the largest weights", INT_MAX, INT_MAX, INT_MAX, 99, true, true, true, 1, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        AdScene s;
        s.begin();
        s.online();
        s.ready();
        s.ads->AdmobWeight = c.admob;
        s.ads->SuperAIntertitialWeight = c.interstitial;
        s.ads->SuperAVideoWeight = c.video;
        s.admob->admobInterstitualReceived = c.admobLoaded;
        s.sa->canShowAds = c.saLoaded;
        int setups = s.game->setups;
        seedForDraw(s.world, c.draw);
        EXPECT_EQ(s.ads->OnCheckAds(), c.turn);
        EXPECT_EQ(s.ads->adShowing(), c.turn);
        EXPECT_EQ(s.admobClient.last->shows, c.admobShows);
        EXPECT_EQ(s.saClient.videoFormat.plays.size(), size_t(c.videoPlays));
        EXPECT_EQ(s.saClient.interstitialFormat.plays.size(), 0u);
        if (!c.turn) continue;
        // The ad is the scheduler's turn: its close brings the next question, once.
        s.admobClient.last->OnAdClosed.fire();
        EXPECT_EQ(s.game->setups, setups + 1);
        EXPECT_EQ(s.count("Reset Game"), 1);
    }
}

// Two games side by side, each its own world: hooks, the single instance and ad turns are each
// world's own.
TEST(AdScheduler, TwoWorldsSideBySideKeepTheirOwnHooksAndAdTurns) {
    AdScene a, b;
    a.begin();
    b.begin();
    EXPECT_EQ(AdManager::instance(a.world), a.ads);
    EXPECT_EQ(AdManager::instance(b.world), b.ads);
    a.admob->admobInterstitualReceived = b.admob->admobInterstitualReceived = true;

    // A raise in one world reaches only that world's controllers.
    AdManager::hooks(a.world).ShowAdmobInterstitual.raise();
    EXPECT_EQ(a.admobClient.last->shows, 1);
    EXPECT_EQ(b.admobClient.last->shows, 0);
    EXPECT_EQ(AdmobController::hooks(a.world).AdsClosed.size(), 1u);
    EXPECT_EQ(AdmobController::hooks(b.world).AdsClosed.size(), 1u);

    // A turn in one world keeps only that world's question flow waiting.
    for (AdScene* s : {&a, &b}) {
        s->online();
        s->ready();
        s->bothLoaded();
    }
    int setupsA = a.game->setups, setupsB = b.game->setups;
    seedForDraw(a.world, 10);
    ASSERT_TRUE(a.ads->OnCheckAds());
    EXPECT_TRUE(a.ads->adShowing());
    EXPECT_FALSE(b.ads->adShowing());
    EXPECT_TRUE(b.ads->isAdsReady);
    seedForDraw(b.world, 10);
    ASSERT_TRUE(b.ads->OnCheckAds());

    // Each close ends its own world's turn and starts its own next question.
    a.admobClient.last->OnAdClosed.fire();
    EXPECT_FALSE(a.ads->adShowing());
    EXPECT_TRUE(b.ads->adShowing());
    EXPECT_EQ(a.game->setups, setupsA + 1);
    EXPECT_EQ(b.game->setups, setupsB);
    b.admobClient.last->OnAdClosed.fire();
    EXPECT_EQ(b.game->setups, setupsB + 1);
    EXPECT_EQ(a.game->setups, setupsA + 1);
}

TEST(AdScheduler, ASuperAwesomeFormatThatKeepsFailingToLoadIsAskedAgainAfterAGrowingPause) {
    AdScene s;
    s.begin();
    s.online();
    auto& video = s.saClient.videoFormat;
    // Fails each time it is asked; the time to the next ask is the pause.
    auto pauseAfterFailure = [&] {
        size_t asked = video.loads.size();
        video.fire(kVideo, SAEvent::adFailedToLoad);
        double from = s.world.time();
        while (video.loads.size() == asked && s.world.time() - from < 400) s.world.frame(0.05);
        return s.world.time() - from;
    };
    const double expected[] = {2, 4, 8, 16, 32, 64, 128, 256, 300, 300};
    for (double pause : expected) EXPECT_NEAR(pauseAfterFailure(), pause, 0.06);
    EXPECT_TRUE(s.logged("adFailedToLoad for 30002"));

    // A loaded ad starts the pauses over; the other format has pauses of its own.
    video.fire(kVideo, SAEvent::adLoaded);
    EXPECT_NEAR(pauseAfterFailure(), 2, 0.06);
    EXPECT_DOUBLE_EQ(s.sa->interstitialRetry, SuperAwesomeScript::kFirstRetry);

    // Offline when the pause ends: nothing is asked.
    size_t asked = video.loads.size();
    video.fire(kVideo, SAEvent::adFailedToLoad);
    s.world.bus().send(nullptr, Msg::NetWorkCheck, false);
    runFor(s.world, 10);
    EXPECT_EQ(video.loads.size(), asked);
}
