// What the publisher's server sends, read as hostile: JSON nested deep enough to exhaust a
// recursive reader is refused, only what reads is cached, and a version is remembered only after
// its file is safely written, in a bounded form. The game as shipped starts against deeply nested
// answers and starts again from what it cached, offline.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AdTestKit.h"
#include "FullDisk.h"
#include "app/GameApp.h"
#include "engine/storage/DataFile.h"
#include "engine/downloads/RemoteJson.h"
#include "engine/storage/VersionedCache.h"
#include "promo/CanvasCrossPromo.h"

using namespace adtest;
using nlohmann::json;

namespace {
std::string nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

}  // namespace

TEST(RemoteJson, NestingBeyondTheLimitIsRefusedWhateverItsShape) {
    const int max = RemoteJson::kMaxDepth;
    struct Case {
        std::string text;
        bool reads;
    } cases[] = {
        {nested(size_t(max)), true},
        {nested(size_t(max) + 1), false},
        {nested(60000), false},
        {R"({"update": )" + nested(100000) + "}", false},
        {std::string(100000, '['), false},  // never closed
        {[] {
             std::string s;
             for (int i = 0; i < 50000; ++i) s += R"({"a":)";
             return s + "1" + std::string(50000, '}');
         }(),
         false},
        {R"({"a": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", true},
        {"not json", false},
    };
    for (auto& c : cases) {
        json doc = RemoteJson::parse(c.text);
        EXPECT_EQ(!doc.is_discarded(), c.reads) << c.text.substr(0, 60);
    }
}

TEST(RemoteJson, TextFormsOfScalarsAndOnlyWebAddresses) {
    struct Text {
        json value;
        const char* text;
    } texts[] = {
        {"v1", "v1"}, {true, "True"}, {false, "False"}, {7, "7"}, {-3, "-3"},
        {18446744073709551615ull, "18446744073709551615"}, {2.5, "2.5"}, {nullptr, ""},
        {json::array({1, 2}), ""}, {json::object({{"a", 1}}), ""},
    };
    for (auto& t : texts) EXPECT_EQ(RemoteJson::textForm(t.value), t.text) << t.text;

    struct Address {
        const char* url;
        bool web;
    } addresses[] = {
        {"http://127.0.0.1/p.png", true}, {"https://cdn.example/p.png", true}, {"HTTPS://cdn.example/p.png", true},
        {"file:///etc/passwd", false},    {"FILE:///tmp/x.png", false},         {"ftp://host/p.png", false},
        {"/home/user/p.png", false},      {" http://host/p.png", false},        {"http://", false},
        {"", false},                      {"data:image/png;base64,AAAA", false},
    };
    for (auto& a : addresses) EXPECT_EQ(RemoteJson::isWebAddress(a.url), a.web) << a.url;
}

TEST(VersionedCache, RemembersAVersionOnlyOnceItsFileIsWritten) {
    DataDir data;
    auto readsAsObject = [](const std::string& text) { return RemoteJson::parse(text).is_object(); };
    VersionedCache cache("list.json", "listversion", 1 << 20, readsAsObject);
    std::string text;
    EXPECT_FALSE(cache.load(text)) << "nothing cached yet";

    EXPECT_TRUE(cache.update(R"({"v": 1})", "1"));
    EXPECT_TRUE(cache.isCurrent("1"));
    EXPECT_FALSE(cache.update(R"({"v": "other"})", "1")) << "the same version is not written again";
    ASSERT_TRUE(cache.load(text));
    EXPECT_EQ(text, R"({"v": 1})");

    // What does not pass the check is never written, and the old version stays.
    EXPECT_FALSE(cache.update(nested(60000), "2"));
    EXPECT_TRUE(cache.isCurrent("1"));

    // A write that fails (a full disk) leaves the old file and the old version: a later start
    // writes it after all.
    const std::string big = R"({"v": ")" + std::string(8000, 'x') + R"("})";
    {
        FullDisk full(4096);
        EXPECT_FALSE(cache.update(big, "2"));
    }
    EXPECT_TRUE(cache.isCurrent("1"));
    ASSERT_TRUE(cache.load(text));
    EXPECT_EQ(text, R"({"v": 1})");
    EXPECT_TRUE(cache.update(big, "2"));
    EXPECT_TRUE(cache.isCurrent("2"));

    // A cached copy that no longer passes the check reads as absent; replace() writes whatever the
    // version says.
    std::ofstream(data.file("list.json"), std::ios::trunc) << nested(60000);
    EXPECT_FALSE(cache.load(text));
    EXPECT_TRUE(cache.replace(R"({"v": 3})", "2"));
    ASSERT_TRUE(cache.load(text));
    EXPECT_EQ(text, R"({"v": 3})");
}

TEST(VersionedCache, LongVersionsAreRememberedByAShortDistinctForm) {
    DataDir data;
    const std::string huge(900 * 1024, 'v');
    std::string otherHuge = huge;
    otherHuge.back() = 'w';
    EXPECT_EQ(VersionedCache::storedForm("2026-12-25.1"), "2026-12-25.1");
    EXPECT_EQ(VersionedCache::storedForm(std::string(64, 'a')), std::string(64, 'a'));
    EXPECT_LE(VersionedCache::storedForm(huge).size(), VersionedCache::kMaxStoredVersion);
    EXPECT_EQ(VersionedCache::storedForm(huge), VersionedCache::storedForm(std::string(huge)));
    EXPECT_NE(VersionedCache::storedForm(huge), VersionedCache::storedForm(otherHuge));
    EXPECT_NE(VersionedCache::storedForm(huge), VersionedCache::storedForm(std::string(65, 'v')));

    VersionedCache cache("list.json", "listversion", 1 << 20, nullptr);
    ASSERT_TRUE(cache.update("{}", huge));
    EXPECT_TRUE(cache.isCurrent(huge));
    EXPECT_FALSE(cache.isCurrent(otherHuge));
    EXPECT_LT(std::filesystem::file_size(data.file("settings.json")), 1024u);
}

// The game as shipped, its publisher answering with deeply nested files.
TEST(HostilePublisher, DeeplyNestedListAndConfigurationAreNeverCachedAndTheGameStartsAgainOffline) {
    DataDir data;
    PublisherSettings before = PublisherSettings::active();
    LogLines log;
    auto server = std::make_unique<Publisher>();
    PublisherSettings settings = server->settings();
    PublisherSettings::use(settings);
    auto run = [&] {
        GameApp app(GameApp::Options{.clockTicks = GameApp::kDefaultDriverClock});
        app.start();
        app.advance(3);
        auto* promo = app.world().findComponent<CanvasCrossPromo>();
        return promo ? promo->jsonVersion : std::string("no panel");
    };
    const std::string deepConfig = R"({"update": )" + nested(100000) + "}";
    const std::string deepWeight = R"({"update": "9", "interstitial": {"admob": )" + nested(100000) +
                                   R"(, "saVideo": 1, "saIntertitial": 1}, "banners": {"admobBanner": true, "saBanner": false}})";
    const std::string deepList = R"({"lastNetworkUpdate": "9", ")" + settings.appStoreId +
                                 R"(": {"image1Background": )" + nested(60000) + "}}";

    // A first start against the nested files caches neither.
    server->answer("ads/config.json", {200, deepConfig});
    server->answer("promo/crosspromo.json", {200, deepList});
    run();
    EXPECT_GE(server->requests("ads/config.json"), 1);
    EXPECT_GE(server->requests("promo/crosspromo.json"), 1);
    EXPECT_FALSE(DataFile::exists("JsonFile.json"));
    EXPECT_FALSE(DataFile::exists("crosspromo.json"));
    EXPECT_TRUE(log.has("ad configuration is not a JSON object"));

    // The publisher mends its files: both are cached.
    server->answer("ads/config.json", {200, readFile(Resources::root() + "/publisher/ads/config.json")});
    server->answer("promo/crosspromo.json", {200, readFile(Resources::root() + "/publisher/promo/crosspromo.json")});
    EXPECT_EQ(run(), "3");
    const std::string cachedConfig = readFile(data.file("JsonFile.json"));
    const std::string cachedList = readFile(data.file("crosspromo.json"));
    ASSERT_FALSE(cachedConfig.empty());
    ASSERT_FALSE(cachedList.empty());

    // Nested again, under new versions: what was cached stays as it was.
    server->answer("ads/config.json", {200, deepWeight});
    server->answer("promo/crosspromo.json", {200, deepList});
    EXPECT_EQ(run(), "3");
    EXPECT_EQ(readFile(data.file("JsonFile.json")), cachedConfig);
    EXPECT_EQ(readFile(data.file("crosspromo.json")), cachedList);

    // Offline, the game starts from its cache.
    server.reset();
    EXPECT_EQ(run(), "3");
    PublisherSettings::use(before);
}
