// The sample publisher script on a port of its choosing: the addresses in what it serves name that
// port, so the game fetches the promo list and every picture from it with a settings file that
// names the port and nothing else.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "AdTestKit.h"
#include "app/GameApp.h"
#include "engine/sdl/SdlImageCodec.h"
#include "promo/CanvasCrossPromo.h"

namespace {
constexpr int kPort = 9000;

bool portAnswers(int port) {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(0, 200000);
    return bool(client.Get("/probe.txt"));
}

// `scripts/publisher PORT`, started for the test and stopped with it.
class PublisherScript {
public:
    explicit PublisherScript(int port) {
        const std::string script = std::string(BRIGHTOWL_ASSET_DIR) + "/../scripts/publisher", arg = std::to_string(port);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::execlp("python3", "python3", script.c_str(), arg.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        for (int i = 0; i < 100 && !portAnswers(port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ~PublisherScript() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGINT);
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

// Every string in a JSON document that is a web address.
void addressesIn(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string() && j.get<std::string>().rfind("http", 0) == 0) out.push_back(j.get<std::string>());
    if (j.is_structured())
        for (const auto& v : j) addressesIn(v, out);
}
}  // namespace

TEST(PublisherScript, OnPort9000ItServesAddressesOn9000AndTheGameFetchesThePromoFromThem) {
    // Another run on this machine may hold the port for a moment.
    for (int i = 0; i < 100 && portAnswers(kPort); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (portAnswers(kPort)) GTEST_SKIP() << "port " << kPort << " is taken on this machine";
    PublisherScript publisher(kPort);
    httplib::Client client("127.0.0.1", kPort);
    auto list = client.Get("/promo/crosspromo.json");
    ASSERT_TRUE(list) << "scripts/publisher " << kPort << " did not start";
    ASSERT_EQ(list->status, 200);
    std::vector<std::string> addresses;
    addressesIn(nlohmann::json::parse(list->body), addresses);
    ASSERT_GE(addresses.size(), 31u);
    const std::string home = "http://127.0.0.1:" + std::to_string(kPort) + "/";
    for (const std::string& a : addresses) {
        ASSERT_EQ(a.rfind(home, 0), 0u) << a;
        if (a.size() < 4 || a.compare(a.size() - 4, 4, ".png") != 0) continue;  // a store page, say
        auto picture = client.Get(a.substr(home.size() - 1));
        ASSERT_TRUE(picture) << a;
        EXPECT_EQ(picture->status, 200) << a;
    }
    EXPECT_EQ(client.Get("/promo/tile1.png")->body.rfind("\x89PNG", 0), 0u) << "pictures go out as they are";

    // The game with settings naming the port: the panel's list and all its pictures come in.
    adtest::DataDir data;
    adtest::LogLines quiet;
    const PublisherSettings before = PublisherSettings::active();
    PublisherSettings settings;
    settings.adConfigUrl = home + "ads/config.json";
    settings.probeUrl = home + "probe.txt";
    settings.localAdsUrl = home + "ads/";
    settings.crossPromoUrl = home + "promo/crosspromo.json";
    PublisherSettings::use(settings);
    SdlImageCodec::install();
    {
        GameApp app({data.path(), GameApp::kDefaultDriverClock});
        app.start();
        auto* promo = app.world().findComponent<CanvasCrossPromo>();
        ASSERT_NE(promo, nullptr);
        EXPECT_TRUE(adtest::runUntil(app.world(), [&] { return promo->IsReady; })) << "the promo pictures came in";
    }
    PublisherSettings::use(before);
}
