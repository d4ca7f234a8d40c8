// The publisher's settings file: the shipped one, unknown keys, and every kind of bad value.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/PublisherSettings.h"
#include "engine/core/Log.h"

namespace {
// Matches by substring, so a test can look for a key or a path without fixing the rest of the log
// line. An empty list gives false.
bool containsLine(const std::vector<std::string>& lines, const std::string& part) {
    for (auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
}  // namespace

TEST(PublisherSettings, ShippedFileIsCleanAndMatchesTheBuiltInValues) {
    // Empties the log first, so the check after the load sees only lines that the load itself
    // wrote. A single complaint about the shipped file fails the test.
    Log::take();
    PublisherSettings shipped = PublisherSettings::load(PublisherSettings::defaultPath());
    EXPECT_TRUE(Log::take().empty());
    // A default-constructed object holds the built-in values, and the other tests compare against
    // one in the same way.
    PublisherSettings builtIn;
    // The file is the one place a publisher edits; the built-in copy must not drift from it.
    EXPECT_EQ(shipped.adConfigUrl, builtIn.adConfigUrl);
    EXPECT_EQ(shipped.probeUrl, builtIn.probeUrl);
    EXPECT_EQ(shipped.numberOfActivitiesBetweenAds, builtIn.numberOfActivitiesBetweenAds);
    EXPECT_EQ(shipped.numberOfScenesBetweenAds, builtIn.numberOfScenesBetweenAds);
    EXPECT_EQ(shipped.admobAndroidInterstitual, builtIn.admobAndroidInterstitual);
    EXPECT_EQ(shipped.placementIdVideo, builtIn.placementIdVideo);
    EXPECT_EQ(shipped.crossPromoUrl, builtIn.crossPromoUrl);
    EXPECT_EQ(shipped.supportMail, builtIn.supportMail);
    EXPECT_EQ(shipped.localAdmobMode, builtIn.localAdmobMode);
}

TEST(PublisherSettings, ReadsKnownKeysAndIgnoresUnknownOnes) {
    std::string error;
    // The unknown key holds an object, so a nested value has to be passed over without an error as
    // well. Known keys on both sides of it must still arrive.
    auto s = PublisherSettings::parse(R"({"admobWeight": 99, "testMode": false, "buildPlatform": "iOS",
        "localSuperAwesomeMode": "fail-show", "adConfigUrl": "http://127.0.0.1:9/c.json",
        "somethingNew": {"x": 1}, "numberOfScenesBetweenAds": 2})", error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(s.admobWeight, 99);
    EXPECT_FALSE(s.testMode);
    EXPECT_EQ(s.buildPlatform, "iOS");
    EXPECT_EQ(s.localSuperAwesomeMode, "fail-show");
    EXPECT_EQ(s.adConfigUrl, "http://127.0.0.1:9/c.json");
    EXPECT_EQ(s.numberOfScenesBetweenAds, 2);
    EXPECT_EQ(s.superAVideoWeight, PublisherSettings{}.superAVideoWeight);  // untouched keys keep their value
}

TEST(PublisherSettings, BadValueNamesTheKeyAndFallsBackToTheBuiltInValues) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"admobWeight": "60"})", "\"admobWeight\" must be a whole number"},
        {R"({"admobWeight": 2.5})", "\"admobWeight\" must be a whole number"},
        {R"({"admobWeight": -1})", "\"admobWeight\" must be a whole number from 0"},
        {R"({"probeUrl": 7})", "\"probeUrl\" must be a text"},
        {R"({"testMode": "yes"})", "\"testMode\" must be true or false"},
        {R"({"buildPlatform": "Linux"})", "\"buildPlatform\" must be one of Android, iOS"},
        {R"({"localAdmobMode": "sometimes"})", "\"localAdmobMode\" must be one of fill, no-fill, fail-load, fail-show"},
        // One scene change is the level choice right after launch: an ad there is an ad at launch.
        {R"({"numberOfScenesBetweenAds": 1})", "\"numberOfScenesBetweenAds\" must be a whole number from 2"},
        {R"({"numberOfActivitiesBetweenAds": 0})", "\"numberOfActivitiesBetweenAds\" must be a whole number from 1"},
        {R"([1, 2])", "not a JSON object"},
        {R"({"admobWeight": 60,)", "not a JSON object"},
    };
    // The whole error text is compared, not a part of it. In the last row the weight 60 stands
    // before the point where the text breaks off, and the result must still carry the built-in
    // weight.
    for (const Case& c : cases) {
        std::string error;
        auto s = PublisherSettings::parse(c.text, error);
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(s.admobWeight, PublisherSettings{}.admobWeight) << c.text;
        EXPECT_EQ(s.numberOfScenesBetweenAds, PublisherSettings{}.numberOfScenesBetweenAds) << c.text;
    }
}

TEST(PublisherSettings, ABadOrMissingFileLogsOneLineAndGivesTheBuiltInValues) {
    std::string path = testing::TempDir() + "/bad-settings.json";
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before load opens it.
        std::ofstream(path) << R"({"admobWeight": 70, "numberOfScenesBetweenAds": "3"})";
    }
    Log::take();
    auto s = PublisherSettings::load(path);
    auto lines = Log::take();
    ASSERT_EQ(lines.size(), 1u);
    // One line has to carry both the key and the path, since the count above allows no second
    // line.
    EXPECT_TRUE(containsLine(lines, "\"numberOfScenesBetweenAds\" must be a whole number"));
    EXPECT_TRUE(containsLine(lines, path));
    EXPECT_EQ(s.admobWeight, 50);  // the good key before the bad one is not half-applied

    // Deleting the file turns the same path into the missing-file case. The earlier take already
    // emptied the log, so the next count starts from zero.
    std::remove(path.c_str());
    s = PublisherSettings::load(path);
    lines = Log::take();
    ASSERT_EQ(lines.size(), 1u);
    // A missing file gets its own wording, which tells it apart from a file that was read but held
    // a bad value.
    EXPECT_TRUE(containsLine(lines, "cannot be read"));
    EXPECT_EQ(s.probeUrl, PublisherSettings{}.probeUrl);
}
