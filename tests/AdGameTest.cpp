// Ads in the game as shipped, through the automation driver: a session plays questions until an
// ad shows, closes it and plays on; and no interstitial comes with the launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AdTestKit.h"
#include "app/GameApp.h"
#include "driver/Driver.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/sdl/DesktopImageCodec.h"

using namespace adtest;
using nlohmann::json;

namespace {
struct Session {
    DataDir data;
    PublisherSettings before = PublisherSettings::active();
    std::unique_ptr<GameApp> app;
    std::unique_ptr<Driver> driver;
    std::vector<std::string> log;

    explicit Session(PublisherSettings s) {
        Log::setEcho(false);
        Log::take();
        Platform::takeOpenedLinks();
        PublisherSettings::use(s);
        DesktopImageCodec::install();  // as the program does: the ad creatives are PNGs
        app = std::make_unique<GameApp>(GameApp::Options{.clockTicks = GameApp::kDefaultDriverClock});
        app->start();
        driver = std::make_unique<Driver>(*app);
    }
    ~Session() {
        driver.reset();
        app.reset();
        PublisherSettings::use(before);
        Log::setEcho(true);
    }
    json ask(const std::string& line) { return json::parse(driver->handle(line)); }
    // Everything logged so far, read through the driver as a session would.
    const std::vector<std::string>& logSoFar() {
        json answer = ask("log");
        for (auto& l : answer["log"]) log.push_back(l.get<std::string>());
        return log;
    }
    bool logged(const std::string& line) {
        auto& l = logSoFar();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    bool has(const std::string& name) { return !ask("find " + name)["object"].is_null(); }
    // Taps the right answer of the question that is up; false when there is none.
    bool answerRight() {
        json manager = ask("find GameManager")["object"];
        json group = ask("find groupObject")["object"];
        if (manager.is_null() || group.is_null()) return false;
        int correct = manager["components"]["AnswerVars"]["correctAnswer"];
        std::vector<json> stack{group};
        while (!stack.empty()) {
            json o = stack.back();
            stack.pop_back();
            auto touch = o["components"].find("NewTouch");
            if (touch != o["components"].end() && (*touch)["answerNumber"] == correct) {
                ask("tap " + std::to_string(o["x"].get<double>()) + " " + std::to_string(o["y"].get<double>()));
                return true;
            }
            for (auto& c : o["children"]) stack.push_back(c);
        }
        return false;
    }
};

PublisherSettings settingsFor(Publisher& server) {
    PublisherSettings s = server.settings();
    s.admobWeight = 99;  // the draw always goes to AdMob, whatever the clock
    s.superAIntertitialWeight = s.superAVideoWeight = 0;
    // The remote configuration replaces those weights once it is read, so it says the same.
    server.answer("ads/config.json", {200, R"({"update": "2026-12-25.1",
        "interstitial": {"admob": 99, "saVideo": 0, "saIntertitial": 0},
        "banners": {"admobBanner": true, "saBanner": false}})"});
    return s;
}
}  // namespace

TEST(AdsInTheGame, ASessionPlaysUntilAnAdShowsClosesItAndPlaysOn) {
    Publisher server;
    PublisherSettings s = settingsFor(server);
    s.numberOfActivitiesBetweenAds = 2;
    Session play(s);
    play.ask("advance 2");
    EXPECT_TRUE(play.logged("yes net"));
    EXPECT_TRUE(play.logged("good"));
    play.ask("level 6");
    play.ask("advance 3");

    int questions = 0;
    while (!play.has("LocalAdmobInterstitial") && questions < 5) {
        ASSERT_TRUE(play.answerRight()) << "question " << questions;
        play.ask("advance 4.5");
        ++questions;
    }
    ASSERT_TRUE(play.has("LocalAdmobInterstitial"));
    EXPECT_EQ(questions, 2) << "the configured number of questions";
    EXPECT_TRUE(play.logged("2 Total Ad Points "));
    EXPECT_TRUE(play.logged("Going Admob Ads"));
    EXPECT_TRUE(play.logged("Showing AdmobInterstitual"));
    EXPECT_TRUE(play.logged("toads"));
    EXPECT_FALSE(play.has("groupObject")) << "no question beneath the ad";

    // The creative takes the tap and opens nothing; the close button comes, by name, and closes.
    EXPECT_EQ(play.ask("tap 0 0")["hit"], "AdCreative");
    EXPECT_TRUE(play.ask("links")["links"].empty());
    json close = play.ask("find AdCloseButton")["object"];
    EXPECT_FALSE(close["active"].get<bool>());
    play.ask("advance 2.1");
    close = play.ask("find AdCloseButton")["object"];
    EXPECT_TRUE(close["active"].get<bool>());
    EXPECT_TRUE(close["components"].contains("UiButton"));
    EXPECT_EQ(play.ask("tapui AdCloseButton")["ok"], true);
    play.ask("advance 0.5");
    for (auto* line : {"OnClose Ads", "Ads Closed", "Reset Game"}) EXPECT_TRUE(play.logged(line)) << line;
    EXPECT_FALSE(play.has("LocalAdmobInterstitial"));
    EXPECT_TRUE(play.has("groupObject")) << "the next question is up";
    EXPECT_TRUE(play.answerRight());
}

TEST(AdsInTheGame, NoInterstitialAtLaunchEvenWithTheSmallestSceneThreshold) {
    Publisher server;
    PublisherSettings s = settingsFor(server);
    s.numberOfScenesBetweenAds = 2;  // the smallest the settings allow
    Session play(s);
    play.ask("advance 2");
    ASSERT_TRUE(play.logged("yes net"));
    ASSERT_TRUE(play.ask("find AdManager")["object"]["components"]["AdmobController"]["admobInterstitualReceived"]);
    play.ask("level 6");
    play.ask("advance 3");
    // The first scene change after launch earns a scene point and never an ad, whatever the child
    // leaves for and however early.
    play.ask("tapui HomeButton");
    EXPECT_TRUE(play.logged("1 Total Scene Points "));
    EXPECT_FALSE(play.has("LocalAdmobInterstitial"));
    play.ask("advance 1");
    EXPECT_EQ(play.ask("scene")["scene"], "LevelScreen");
    play.ask("level 6");
    play.ask("advance 3");
    EXPECT_FALSE(play.has("LocalAdmobInterstitial"));
    // The second one may bring an ad, which stays up over the scene that comes.
    play.ask("tapui HomeButton");
    EXPECT_TRUE(play.has("LocalAdmobInterstitial"));
    play.ask("advance 1");
    EXPECT_EQ(play.ask("scene")["scene"], "LevelScreen");
    EXPECT_TRUE(play.has("LocalAdmobInterstitial"));
    play.ask("advance 1.5");
    play.ask("tapui AdCloseButton");
    play.ask("advance 0.5");
    EXPECT_TRUE(play.logged("Ads Closed"));
    EXPECT_FALSE(play.logged("Reset Game")) << "no game scene to resume";
}

TEST(AdsInTheGame, TheWelcomeHomeWaitsForTheAdThatCameWithIt) {
    Publisher server;
    PublisherSettings s = settingsFor(server);
    s.numberOfScenesBetweenAds = 2;
    Session play(s);
    play.ask("advance 2");
    ASSERT_TRUE(play.logged("yes net"));
    auto welcomes = [&play] {
        int n = 0;
        json sounds = play.ask("sounds");
        for (auto& sound : sounds["sounds"]) n += sound["clip"] == "audio/intro/welcome";
        return n;
    };
    EXPECT_EQ(welcomes(), 1) << "the launch says it";
    for (int trip = 0; trip < 2; ++trip) {
        play.ask("level 6");
        play.ask("advance 3");
        play.ask("tapui HomeButton");
        play.ask("advance 1.5");
    }
    ASSERT_TRUE(play.has("LocalAdmobInterstitial")) << "the second way home brought an ad";
    EXPECT_EQ(play.ask("scene")["scene"], "LevelScreen");
    EXPECT_EQ(welcomes(), 1) << "the first way home said it; nothing is said over the ad";
    play.ask("advance 1");
    EXPECT_EQ(welcomes(), 0);
    play.ask("tapui AdCloseButton");
    play.ask("advance 0.05");
    EXPECT_EQ(welcomes(), 1) << "said once the ad is gone";
}
