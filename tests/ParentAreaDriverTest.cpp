// The parent area through the automation driver: found by name, pressed, typed into, and the
// links it opens reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "GameScene.h"
#include "app/PublisherSettings.h"
#include "driver/Driver.h"
#include "engine/platform/Platform.h"
#include "parent/SettingController.h"

using nlohmann::json;

namespace {
// Each test starts the whole app and talks to it only in the driver's command lines and JSON
// replies. The app is declared before the driver because members are built in that order and the
// driver is constructed from the app.
class ParentAreaDriver : public ::testing::Test {
protected:
    // A fresh data directory and a fixed clock give each test the same start. The three requests
    // at the end empty the lists that starting the app may have filled, since each reading returns
    // only what came after the one before.
    ParentAreaDriver() : app_({freshDataDir(), GameApp::kDefaultDriverClock}), driver_(app_) {
        Log::setEcho(false);
        app_.start();
        ask("log");
        ask("links");
        ask("messages");
    }
    // The echo is a static setting, so it is turned back on here for the tests that run
    // afterwards.
    ~ParentAreaDriver() override { Log::setEcho(true); }

    json ask(const std::string& line) { return json::parse(driver_.handle(line)); }
    // The whole reply is compared, so an error fails the check and is printed beside the command
    // that caused it.
    void expectOk(const std::string& line) { EXPECT_EQ(ask(line), json({{"ok", true}})) << line; }
    // Taps an object where it is drawn, as a finger would, and answers what was hit.
    json tapOn(const std::string& name) {
        json o = ask("find " + name)["object"];
        // A missing object gives a text that matches no name, so the comparison in the test fails
        // and shows which object was not found.
        if (o.is_null()) return "(no " + name + ")";
        return ask("tap " + std::to_string(o["x"].get<double>()) + " " + std::to_string(o["y"].get<double>()))["hit"];
    }
    // The object has to exist: reading a bool from a null reply throws, so a misspelled name ends
    // the test instead of passing as hidden.
    bool shown(const std::string& name) { return ask("find " + name)["object"]["active"].get<bool>(); }
    json links() { return ask("links")["links"]; }
    std::string mail() { return app_.world().findComponent<SettingController>()->supportMailLink(); }

    GameApp app_;
    Driver driver_;
};
}  // namespace

TEST_F(ParentAreaDriver, TheMenuAndTheGateAreReachableAndTypedInto) {
    EXPECT_FALSE(shown("SettingsPanel"));
    EXPECT_EQ(tapOn("SettingsButton"), "SettingsButton");
    EXPECT_TRUE(shown("SettingsPanel"));
    // With the menu open, the level button behind it is refused with an error naming it. The
    // menu's own button is refused in the same way once the gate is over it.
    EXPECT_EQ(ask("tapui Level5"), json({{"error", "Level5 cannot be touched now"}}));

    expectOk("tapui PrivacyButton");
    EXPECT_TRUE(shown("ParentGatePopUp"));
    EXPECT_EQ(ask("tapui PrivacyButton"), json({{"error", "PrivacyButton cannot be touched now"}}));
    EXPECT_EQ(tapOn("YearField"), "YearField");
    expectOk("type 19x80");
    EXPECT_EQ(ask("find YearField")["object"]["components"]["InputField"]["text"], "1980");
    // Typing four digits is not enough to open anything; the link comes only after the enter key.
    EXPECT_EQ(links(), json::array());
    expectOk("key enter");
    EXPECT_FALSE(shown("ParentGatePopUp"));
    EXPECT_EQ(links(), json::array({PublisherSettings::active().privacyUrl}));
    json log = ask("log")["log"];
    EXPECT_NE(std::find(log.begin(), log.end(), "opening privacy"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "fired PGreturn"), log.end());
}

TEST_F(ParentAreaDriver, TheOnScreenKeysEnterAYear) {
    expectOk("tapui SettingsButton");
    expectOk("tapui ContactUsButton");
    // The keys build 2000, the delete key leaves 200, and the last key makes it 2001, a year the
    // gate accepts.
    for (const char* key : {"GateKey2", "GateKey0", "GateKey0", "GateKey0", "GateKeyDelete", "GateKey1"})
        EXPECT_EQ(tapOn(key), key);
    EXPECT_EQ(ask("find YearField")["object"]["components"]["InputField"]["text"], "2001");
    EXPECT_EQ(tapOn("GateSubmitButton"), "GateSubmitButton");
    EXPECT_EQ(links(), json::array({mail()}));
}

TEST_F(ParentAreaDriver, TheRatePromptsStarsLeadThroughTheGate) {
    expectOk("tapui SettingsButton");
    expectOk("tapui StarsButton");
    EXPECT_TRUE(shown("RateUsPanel"));
    expectOk("tapui RateStar5");
    // Reading the messages here drops those sent so far, so the first one read after the submit
    // button is the request to the gate.
    ask("messages");
    expectOk("tapui RateSubmitButton");
    json sent = ask("messages")["messages"];
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], json({{"type", "PARENTGATE"}, {"data", "RATING"}}));
    expectOk("type 1980");  // the gate's field has the keys as soon as it opens
    expectOk("key enter");
    EXPECT_EQ(links(), json::array({PublisherSettings::active().storePageUrl + Platform::identifier()}));

    // The prompt is still open after the first trip through the gate, so another rating can be
    // given at once. Two stars lead to the support mail, where five led to the store page.
    expectOk("tapui RateStar2");
    expectOk("tapui RateSubmitButton");
    expectOk("type 1980");
    expectOk("key enter");
    EXPECT_EQ(links(), json::array({mail()}));
    expectOk("tapui RateCloseButton");
    expectOk("tapui SettingsCloseButton");
    EXPECT_FALSE(shown("SettingsPanel"));
}

TEST_F(ParentAreaDriver, LinksReportsEachWayOutOnceItIsOpened) {
    const PublisherSettings& p = PublisherSettings::active();
    // The expected links come from the active publisher settings and the menu itself, so the table
    // holds under other settings too.
    const std::pair<const char*, std::string> buttons[] = {
        {"RateUsButton", p.storePageUrl + Platform::identifier()},
        {"PrivacyButton", p.privacyUrl},
        {"LikeUsButton", p.likeUsUrl},
        {"MoreGamesButton", p.moreGamesUrl},
        {"OurAppsButton", p.ourAppsUrl},
        {"ContactUsButton", mail()},
    };
    // The menu is opened once for all six buttons: passing the gate leaves it open, and the next
    // button can be tapped straight away.
    expectOk("tapui SettingsButton");
    for (const auto& [button, link] : buttons) {
        SCOPED_TRACE(button);
        expectOk(std::string("tapui ") + button);
        // Nothing may open before the year is entered. As reading empties the list, this also
        // shows that the previous button's link was reported only once.
        EXPECT_EQ(links(), json::array());
        expectOk("type 1980");
        expectOk("key enter");
        EXPECT_EQ(links(), json::array({link}));
    }
}
