// The feeding scene through the automation driver: found, dumped and fed with the same commands a
// script would send, at the world positions `find` reports.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GameScene.h"
#include "driver/Driver.h"

using nlohmann::json;

namespace {
class FeedingDriver : public ::testing::Test {
protected:
    FeedingDriver() : app_({freshDataDir(), GameApp::kDefaultDriverClock}), driver_(app_) {
        Log::setEcho(false);
        app_.start();
    }
    ~FeedingDriver() override { Log::setEcho(true); }

    json ask(const std::string& line) { return json::parse(driver_.handle(line)); }
    json object(const std::string& name) {
        json a = ask("find " + name);
        EXPECT_TRUE(a["object"].is_object()) << name;
        return a["object"];
    }
    // Drags from one object's reported position to another's.
    json dragOnto(const std::string& item, const std::string& onto) {
        json from = object(item), to = object(onto);
        return ask("drag " + std::to_string(from["x"].get<double>()) + " " + std::to_string(from["y"].get<double>()) +
                   " " + std::to_string(to["x"].get<double>()) + " " + std::to_string(to["y"].get<double>()));
    }
    std::string petState() { return object("CharacterAvatarUI")["components"]["Animator"]["state"]; }

    GameApp app_;
    Driver driver_;
};
}  // namespace

TEST_F(FeedingDriver, TheSceneIsReachedFoundDumpedAndFedAtReportedPositions) {
    ASSERT_EQ(ask("tapui PetBowl"), json({{"ok", true}}));
    ask("advance 3");
    EXPECT_EQ(ask("scene"), json({{"scene", "FeedingScene"}}));

    json dump = ask("dump FeedingCanvas");
    ASSERT_TRUE(dump.contains("objects")) << dump.dump();
    std::string text = dump.dump();
    for (const char* name : {"CharacterAvatarUI", "Target", "WaterBtn", "TreatsBiscuits", "TreatsFruits", "TreatsVeggies",
                             "BiscuitsBtn", "FruitsBtn", "VeggiesBtn", "HomeButton"})
        EXPECT_NE(text.find(std::string("\"") + name + "\""), std::string::npos) << name;
    EXPECT_EQ(petState(), "Idle02");
    EXPECT_EQ(object("WaterBtn")["components"]["Animator"]["state"], "waterIdle");
    EXPECT_EQ(object("TreatsBiscuits")["components"]["AlphaGroup"]["interactable"], false);

    // Trays are switched with their buttons; a tray put away cannot be pressed into.
    EXPECT_EQ(ask("tapui FruitsBtn"), json({{"ok", true}}));
    EXPECT_EQ(object("TreatsFruits")["components"]["AlphaGroup"]["alpha"], 1.0);
    EXPECT_EQ(dragOnto("Carrot", "Target")["hit"], "Apple") << "the fruit lies where the carrot was";
    EXPECT_EQ(petState(), "Munch");

    ask("advance 2");
    EXPECT_EQ(object("FeedingManager")["components"]["FeedingScript"]["feeded"], true);
    EXPECT_EQ(object("WaterBtn")["components"]["Animator"]["state"], "waterAnim");
    EXPECT_EQ(dragOnto("WaterBtn", "Target")["hit"], "WaterBtn");
    EXPECT_EQ(petState(), "Drink");
    ask("advance 3.1");
    EXPECT_EQ(ask("scene"), json({{"scene", "TempScene"}}));
    EXPECT_EQ(object("HappyOwl")["components"]["Animator"]["state"], "Happy");
}

// On a 4:3 screen the canvas reaches further up and down: the home button and the trays move with
// their edges, and a drag between the newly reported positions still lands.
TEST_F(FeedingDriver, OnAnotherScreenShapeFindReportsWhereItemsMovedAndDragsStillLand) {
    app_.world().loadSceneNow("FeedingScene");
    ask("advance 0.1");
    double homeY = object("HomeButton")["y"], carrotY = object("Carrot")["y"];
    EXPECT_EQ(ask("screen 1024 768"), json({{"height", 768}, {"width", 1024}}));
    EXPECT_GT(object("HomeButton")["y"].get<double>(), homeY + 0.5);
    EXPECT_LT(object("Carrot")["y"].get<double>(), carrotY - 0.5);
    EXPECT_EQ(dragOnto("Peas", "Target")["hit"], "Peas");
    EXPECT_EQ(petState(), "Munch");
    EXPECT_EQ(ask("tapui HomeButton"), json({{"ok", true}}));
    ask("advance 0.1");
    EXPECT_EQ(ask("scene"), json({{"scene", "LevelScreen"}}));
}
