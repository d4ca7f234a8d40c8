// The cross-promotion panel against a real HTTP server on 127.0.0.1: the list and its 31 pictures
// fetched, cached in the data folder and used offline, a new version fetched again, failing and
// hostile pictures and names, presses through the parent gate.
#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "FullDisk.h"
#include "app/GameApp.h"
#include "app/Messages.h"
#include "app/PublisherSettings.h"
#include "engine/storage/DataFile.h"
#include "engine/downloads/Downloads.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/pictures/ImageCodec.h"
#include "engine/core/Log.h"
#include "engine/pictures/PictureDecoder.h"
#include "engine/pictures/PictureStore.h"
#include "engine/pictures/Pictures.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sprite.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "engine/ui/PressWhenShown.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "engine/sdl/DesktopImageCodec.h"
#include "driver/Driver.h"
#include "parent/ParentLock.h"
#include "promo/CanvasCrossPromo.h"
#include "promo/CrossPromoImages.h"
#include "promo/PromoFileName.h"
#include "scenes/Scenes.h"
#include "HostilePictures.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// The id SetUp puts in the settings as appStoreId and entry() is filed under in the served list.
// It is also the first argument of every cache name cacheFile() predicts, so the list, the
// settings and the expected files agree through this one constant.
constexpr const char* kApp = "com.test.app";

// Serves a table of paths from its own threads and counts what was asked for.
class PromoServer {
public:
    // The defaults let a picture be written as {200, bytes}. Error pages, the list and other
    // non-PNG bodies give their own type.
    struct Answer {
        int status = 200;
        std::string body;
        std::string type = "image/png";
    };
    PromoServer() {
        // Runs on the server's worker threads, so the tables are touched only under the mutex. The
        // count goes up before the lookup, so a request answered with 404 counts as an attempt
        // too.
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++requests_[req.path];
            auto it = answers_.find(req.path);
            if (it == answers_.end()) {
                res.status = 404;
                return;
            }
            res.status = it->second.status;
            res.set_content(it->second.body, it->second.type.c_str());
        });
        // One request per connection and a worker for each of the 31 at once: idle keep-alive
        // connections would hold the workers for seconds.
        server_.set_keep_alive_max_count(1);
        server_.new_task_queue = [] { return new httplib::ThreadPool(40); };
        // The port is taken before the listening thread starts, so url() is valid as soon as the
        // constructor returns; SetUp builds the list address from it. Asking for a free port lets
        // several test processes run side by side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the loop runs would be missed, and the join would wait for ever
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PromoServer() { stop(); }
    // May be called more than once: tests call it to go offline and the destructor calls it again.
    // After the first call the thread has been joined, so joinable() is false and the second join
    // is skipped.
    void stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    // Replaces the answer from the next request on, even while the server runs. The back-off test
    // uses this to mend a picture between two passes.
    void set(const std::string& path, Answer a) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[path] = std::move(a);
    }
    // A path that was never asked for gets a zero entry from operator[], so the answer is 0 rather
    // than an error; this is also why the method cannot be const.
    int requests(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_[path];
    }
    int allRequests() {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (auto& [path, count] : requests_) n += count;
        return n;
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> requests_;
};

// Picture N is a small square of a colour of its own, so each slot can be told apart.
RgbaImage colourOf(int n) {
    // The colour is worked out from the picture's number: 18 gives red 144, green 165, blue 77.
    // For 0 to 31 red stays within 0 to 248 and green within 100 to 255, so no value wraps and no
    // two numbers share a colour. The loop's 24 is the 6 x 4 pixels.
    RgbaImage p{6, 4, {}};
    for (int i = 0; i < 24; ++i) p.rgba.insert(p.rgba.end(), {(unsigned char)(n * 8), (unsigned char)(255 - n * 5), 77, 255});
    return p;
}

// Built from the vector's iterators and not from a C string, because PNG data holds zero bytes
// that would end it early. The check is an EXPECT since googletest's ASSERT macros cannot be used
// in a function that returns a value.
std::string pngOf(int n) {
    std::vector<unsigned char> png;
    std::string error;
    EXPECT_TRUE(Pictures::encodePng(colourOf(n), png, error)) << error;
    return std::string(png.begin(), png.end());
}

// The same path is the key for serving a picture, for counting its requests and, through url(),
// for its address in the list.
std::string pathOf(int n) { return "/p/" + std::to_string(n) + ".png"; }

// The program's decoder, but every decode waits until the gate opens (or 5 s pass), so a test
// can count the frames that run while a picture is being decoded.
class GatedCodec : public ImageCodec {
public:
    // wait_for gives up the mutex while it waits, so the test thread can call held() and open()
    // meanwhile. The lock is dropped before the real decode, which therefore does not block them
    // either. The gate stays open once opened, so later decodes pass straight through.
    bool decode(const std::vector<unsigned char>& bytes, RgbaImage& out, std::string& error,
                const DecodeBudget& budget) const override {
        std::unique_lock<std::mutex> lock(mutex_);
        ++held_;
        opened_.wait_for(lock, std::chrono::seconds(5), [this] { return open_; });
        --held_;
        lock.unlock();
        return real_.decode(bytes, out, error, budget);
    }
    bool encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error) const override {
        return real_.encodePng(picture, out, error);
    }
    // Counts the decodes waiting at the gate, not those already handed on to the real decoder.
    int held() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return held_;
    }
    // The flag is set under the mutex before the wake-up, so a decode that is just about to wait
    // sees it and cannot miss the notification.
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

private:
    DesktopImageCodec real_;
    // decode() is const in the interface but has to lock, wait and count, hence the mutable
    // members.
    mutable std::mutex mutex_;
    mutable std::condition_variable opened_;
    mutable int held_ = 0;
    bool open_ = false;
};

// Each test gets its own server, an empty data folder and publisher settings pointing at that
// server. The folder and settings are process-wide, so the previous ones are kept here and put
// back in TearDown. The server is a member and so already listens when SetUp asks for its address.
class CrossPromoTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopImageCodec::install();
        Log::setEcho(false);
        // The process id keeps test programs running at the same time out of each other's folder,
        // and removing it first clears what an interrupted run left behind.
        dir_ = fs::temp_directory_path() / ("brightowl-promo-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        data_ = dir_ / "home" / "data";  // so "../../x" would land in dir_
        fs::create_directories(data_);
        savedFolder_ = DataFolder::get();
        DataFolder::set(data_.string());
        // Has to follow the change of folder, so that the settings, and with them the remembered
        // list version, come from the empty folder and not from the test before.
        StoredSettings::reload();
        savedSettings_ = PublisherSettings::active();
        PublisherSettings s = savedSettings_;
        s.crossPromoUrl = server_.url("/promo.json");
        s.appStoreId = kApp;
        PublisherSettings::use(s);
        for (int n = 1; n <= 31; ++n) server_.set(pathOf(n), {200, pngOf(n)});
        // The names must be filled before serveList(), which reads them while it builds the entry.
        // A test that changes names_ calls serveList() again for the same reason.
        names_.clear();
        for (int n = 1; n <= 31; ++n) names_[n] = "Name " + std::to_string(n);
        serveList("7");
        // What was logged or opened before the test is taken and dropped, so later checks see only
        // the test's own lines and links.
        Log::take();
        Platform::takeOpenedLinks();
    }
    void TearDown() override {
        PublisherSettings::use(savedSettings_);
        // The folder goes back before the reload, so the settings are read from the original
        // place. The temporary folder is deleted last, when nothing points into it any more.
        DataFolder::set(savedFolder_);
        StoredSettings::reload();
        Log::setEcho(true);
        fs::remove_all(dir_);
    }

    // Builds one app's part of the list from names_ as it stands now. Pictures are numbered from 1
    // but kImages is indexed from 0, so picture 9 takes its name key from kImages[8]. The prefix
    // tells a second app's names from this one's.
    json entry(const std::string& prefix = "") {
        json e = json::object();
        for (int n = 1; n <= 31; ++n) {
            e[CrossPromo::kImages[n - 1].key] = prefix + names_[n];
            e["image" + std::to_string(n) + "DownloadURL"] = server_.url(pathOf(n));
            e["image" + std::to_string(n) + "LinkURLGplay"] = "https://store.example/app" + std::to_string(n);
        }
        return e;
    }
    // With a list given, the version argument is unused, which is why such callers pass an empty
    // string. The exact text served is kept in listText_ so a test can compare the cached file
    // with it character for character.
    void serveList(const std::string& version, json list = nullptr) {
        if (list.is_null()) list = {{"lastNetworkUpdate", version}, {kApp, entry()}};
        listText_ = list.dump();
        server_.set("/promo.json", {200, listText_, "application/json"});
    }

    // One start of the level screen's promo part in a world of its own.
    struct Start {
        // Each Start has a world of its own, so two in a row act like two runs of the program:
        // they share just the data folder, the process-wide settings and the server. Tests put the
        // first in a block so that its world is gone before the next begins.
        World world;
        CanvasCrossPromo* promo = nullptr;
        explicit Start() {
            Scenes::addCrossPromo(world);
            promo = world.findComponent<CanvasCrossPromo>();
            world.frame(0);  // the first frame starts the component, as on the level screen
        }
        // Returns the first object of that name, inactive ones included, since the tests ask for
        // the button and the panel while they are hidden. The result is null when there is none,
        // and most callers use it unchecked, so a wrong name crashes the test instead of failing
        // it.
        GameObject* object(const std::string& name) {
            GameObject* found = nullptr;
            world.forEachObject([&](GameObject& o) {
                if (o.name == name && !found) found = &o;
            });
            return found;
        }
    };

    // Runs frames of 1/60 s until `done` holds or `seconds` of game time have passed. Downloads
    // and picture decodes finish in real time while game time waits for them, so the pauses
    // between passes measure exactly however slow the machine is.
    static bool runUntil(World& w, const std::function<bool()>& done, double seconds, double frame = 1.0 / 60) {
        // A limit in real time, so that a download or decode that never ends makes the test fail
        // after a minute and not hang.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The small margin absorbs rounding in the summed frame times. Half a second is 30 frames
        // of 1/60 s, and if their sum fell a hair short of 0.5 the loop would otherwise run a
        // 31st.
        const double end = w.time() + seconds - 1e-9;
        while (!done()) {
            if (w.time() >= end || std::chrono::steady_clock::now() > deadline) return done();
            // Game time stands still here while real work goes on. pump() has to be called inside
            // the loop because no frame runs that could move the downloads along.
            while ((w.downloads().running() > 0 || PictureDecoder::pending() > 0) &&
                   std::chrono::steady_clock::now() < deadline) {
                w.downloads().pump();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            w.frame(frame);
        }
        return true;
    }
    // Ten seconds of game time cover the passes at 0, 2 and 6 s, so one failed pass does not fail
    // the test. Offline tests pass a shorter time.
    static bool ready(Start& s, double seconds = 10) {
        return runUntil(s.world, [&] { return s.promo->IsReady; }, seconds);
    }
    // The condition never holds, so the full time is played. Tests call it after ready() because
    // the check for a newer list and the writing of it may end later than IsReady.
    static void settle(Start& s, double seconds) {
        runUntil(s.world, [] { return false; }, seconds);
    }

    // Counts the pictures alone. Requests for the list are left out, since a start that takes
    // every picture from the cache still checks the list.
    int pictureRequests() {
        int n = 0;
        for (int i = 1; i <= 31; ++i) n += server_.requests(pathOf(i));
        return n;
    }
    // Sorted because a directory iterator gives the files in no fixed order.
    std::vector<std::string> dataFiles() {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(data_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Predicts the file name from the current names_ entry, the address and the version, so a
    // changed name has to be in names_ both when the list is served and when this is called.
    std::string cacheFile(int n, const std::string& version) {
        return PromoFileName::image(kApp, n, names_[n], server_.url(pathOf(n)), version);
    }

    PromoServer server_;
    fs::path dir_, data_;
    std::string savedFolder_;
    PublisherSettings savedSettings_;
    std::map<int, std::string> names_;
    std::string listText_;
};
}  // namespace

TEST_F(CrossPromoTest, FirstStartOnlineCachesListAndPicturesThenOffersTheButton) {
    // A value planted under a neighbouring key. It must still be there at the end, which shows
    // that the promo keeps its version under a key of its own.
    StoredSettings::setString("jsonversion", "ads-5");  // the ad configuration's own version
    Start s;
    EXPECT_FALSE(s.object("PromoButton")->activeSelf());
    EXPECT_FALSE(s.object("CrossPromoCanvas")->activeSelf());
    ASSERT_TRUE(ready(s));
    settle(s, 0.5);
    EXPECT_TRUE(s.object("PromoButton")->activeSelf());

    std::string cached, error;
    ASSERT_TRUE(DataFile::readText("crosspromo.json", cached, 1 << 20, error)) << error;
    EXPECT_EQ(cached, listText_);
    EXPECT_EQ(StoredSettings::getString(CanvasCrossPromo::kVersionKey), "7");
    EXPECT_EQ(StoredSettings::getString("jsonversion"), "ads-5");
    for (int n = 1; n <= 31; ++n) {
        // Exactly one request for each picture: a first start neither repeats a fetch nor asks
        // again in order to fill the cache.
        EXPECT_EQ(server_.requests(pathOf(n)), 1) << n;
        EXPECT_TRUE(DataFile::exists(cacheFile(n, "7"))) << n;
    }
    // written back as PNG: the cached file decodes to the picture served
    std::vector<unsigned char> bytes;
    RgbaImage back;
    ASSERT_TRUE(DataFile::read(cacheFile(18, "7"), bytes, 1 << 20, error));
    ASSERT_TRUE(Pictures::decode(bytes, back, error)) << error;
    EXPECT_EQ(back.rgba, colourOf(18).rgba);
}

TEST_F(CrossPromoTest, OpenedPanelShowsEachPictureInItsPlaceAndEachAppsName) {
    names_[17] = "Word Woods";
    names_[19] = "  Café: \"Ünïcode\" / ../x  ";  // shown as given, whatever the file name becomes
    serveList("7");
    Start s;
    ASSERT_TRUE(ready(s));
    s.object("PromoButton")->get<UiButton>()->click();
    s.world.frame(1.0 / 60);
    EXPECT_TRUE(s.object("CrossPromoCanvas")->activeSelf());
    EXPECT_TRUE(s.promo->showing);

    // Compares the pixels behind the sprite with the colour of picture n, so a picture in the
    // wrong slot is caught even if its name looks right. An ASSERT inside leaves just this lambda;
    // the test goes on with the next place.
    auto shows = [&](const std::string& place, int n) {
        auto* sprite = s.object(place)->get<Sprite>();
        ASSERT_TRUE(sprite->visible) << place;
        const RgbaImage* p = s.world.pictures().find(sprite->image);
        ASSERT_TRUE(p) << place;
        EXPECT_EQ(p->rgba, colourOf(n).rgba) << place << " should show picture " << n;
    };
    const std::pair<const char*, int> fixed[] = {{"PromoBackground", 1}, {"PromoHeader", 2},  {"PromoClose", 3},
                                                 {"PromoFeatured", 4},   {"PromoDownload", 5}, {"PromoBanner", 6},
                                                 {"PromoBannerTitle", 7}};
    for (auto& [place, n] : fixed) shows(place, n);
    // After the seven fixed pictures come twelve pairs of tile and icon. App 1 has pictures 8 and
    // 9, app 6 has 18 and 19, app 12 has 30 and 31. The name shown is the one listed with the
    // icon, the odd number.
    for (int i = 0; i < 12; ++i) {
        std::string k = std::to_string(i + 1);
        shows("PromoApp" + k, 8 + 2 * i);  // its own tile, slot 6 ("image18GameBg") included
        shows("PromoIcon" + k, 9 + 2 * i);
        EXPECT_EQ(s.object("PromoName" + k)->get<Text>()->text, names_[9 + 2 * i]);
    }

    s.object("PromoClose")->get<UiButton>()->click();
    EXPECT_FALSE(s.object("CrossPromoCanvas")->activeSelf());
    s.object("PromoButton")->get<UiButton>()->click();
    s.world.frame(1.0 / 60);
    shows("PromoIcon6", 19);  // opened again, the pictures are still there
}

TEST_F(CrossPromoTest, LaterStartOfflineIsBuiltFromTheCache) {
    {
        Start first;
        ASSERT_TRUE(ready(first));
        settle(first, 0.5);
    }
    // With the server gone every fetch fails, so whatever the later start shows can only have come
    // from the data folder.
    server_.stop();
    Start later;
    ASSERT_TRUE(ready(later, 3));
    EXPECT_TRUE(later.object("PromoButton")->activeSelf());
    EXPECT_EQ(later.promo->jsonVersion, "7");
    EXPECT_EQ(later.object("PromoName1")->get<Text>()->text, "");  // filled only when opened
    later.promo->startShowing();
    later.world.frame(1.0 / 60);
    EXPECT_EQ(later.object("PromoName1")->get<Text>()->text, "Name 9");
}

TEST_F(CrossPromoTest, OfflineWithoutACacheShowsNothing) {
    server_.stop();
    Start s;
    EXPECT_FALSE(ready(s, 3));
    EXPECT_FALSE(s.object("PromoButton")->activeSelf());
    // A failed fetch must not leave a list file behind, or a later start would take it for a
    // cache.
    EXPECT_FALSE(DataFile::exists("crosspromo.json"));
}

TEST_F(CrossPromoTest, NewVersionIsCachedNowAndEveryPictureFetchedOnTheStartThatUsesIt) {
    {
        Start first;
        ASSERT_TRUE(ready(first));
        settle(first, 0.5);
    }
    ASSERT_EQ(pictureRequests(), 31);
    // Only the version changes; names and addresses stay the same. The pictures are fetched again
    // on the third start because the version is part of each cache file's name.
    serveList("8");
    {
        Start second;  // shows version 7 from the cache and stores version 8 for next time
        ASSERT_TRUE(ready(second));
        settle(second, 0.5);
        EXPECT_EQ(second.promo->jsonVersion, "8");  // the checked list's, though 7 is on show
        // Still the first start's 31: the second start finds the files of version 7 and leaves
        // those of version 8 to the start that shows them.
        EXPECT_EQ(pictureRequests(), 31);
    }
    std::string cached, error;
    ASSERT_TRUE(DataFile::readText("crosspromo.json", cached, 1 << 20, error));
    EXPECT_EQ(json::parse(cached)["lastNetworkUpdate"], "8");
    EXPECT_EQ(StoredSettings::getString(CanvasCrossPromo::kVersionKey), "8");

    Start third;
    ASSERT_TRUE(ready(third));
    for (int n = 1; n <= 31; ++n) {
        EXPECT_EQ(server_.requests(pathOf(n)), 2) << n;
        EXPECT_TRUE(DataFile::exists(cacheFile(n, "8"))) << n;
        EXPECT_TRUE(DataFile::exists(cacheFile(n, "7"))) << n;  // older files stay
    }
}

TEST_F(CrossPromoTest, AListThatCouldNotBeWrittenKeepsTheOldVersionSoALaterStartWritesIt) {
    {
        Start first;
        ASSERT_TRUE(ready(first));
        settle(first, 0.5);
    }
    serveList("8");
    {
        // The limit holds for this block, so the third start has room again. Just over two
        // kilobytes cannot hold 31 entries with two addresses each, but a settings file with the
        // new version key would fit, which is the dangerous case.
        FullDisk full(2048);  // the list does not fit; the small settings file would
        Start second;
        ASSERT_TRUE(ready(second));
        settle(second, 0.5);
    }
    // The version may be stored only after the list itself was written. If it said 8 beside a list
    // of version 7, the next check would find both versions equal and the new list would not be
    // fetched again.
    EXPECT_EQ(StoredSettings::getString(CanvasCrossPromo::kVersionKey), "7");
    std::string cached, error;
    ASSERT_TRUE(DataFile::readText("crosspromo.json", cached, 1 << 20, error));
    EXPECT_EQ(json::parse(cached)["lastNetworkUpdate"], "7");

    Start third;  // room again: the new list is written now, not never
    ASSERT_TRUE(ready(third));
    settle(third, 0.5);
    ASSERT_TRUE(DataFile::readText("crosspromo.json", cached, 1 << 20, error));
    EXPECT_EQ(cached, listText_);
    EXPECT_EQ(StoredSettings::getString(CanvasCrossPromo::kVersionKey), "8");
}

TEST_F(CrossPromoTest, ACachedListThatDoesNotReadIsFetchedAgainWhateverTheVersionSays) {
    {
        Start first;
        ASSERT_TRUE(ready(first));
        settle(first, 0.5);
    }
    // Three ways to be unreadable: brackets nested 60000 deep, which would exhaust the stack of a
    // reader that recurses, an object cut off in the middle, and valid JSON that is an array where
    // an object is expected.
    const std::string planted[] = {std::string(60000, '[') + std::string(60000, ']'), "{\"lastNetworkUpdate\": \"7\",",
                                   "[\"7\"]"};
    for (auto& text : planted) {
        SCOPED_TRACE(text.substr(0, 30));
        std::ofstream(data_ / "crosspromo.json", std::ios::trunc) << text;
        // The stored version is still 7 and the server offers 7, so comparing versions alone would
        // leave the bad file in place. The count is taken before the start because the three texts
        // share one server.
        int before = server_.requests("/promo.json");
        Start later;
        ASSERT_TRUE(ready(later));
        settle(later, 0.5);
        EXPECT_EQ(server_.requests("/promo.json") - before, 2) << "the check, and the list again for the cache";
        std::string cached, error;
        ASSERT_TRUE(DataFile::readText("crosspromo.json", cached, 1 << 20, error));
        EXPECT_EQ(cached, listText_);
        EXPECT_EQ(pictureRequests(), 31) << "the pictures of version 7 are still cached";
    }
}

TEST_F(CrossPromoTest, AHugeVersionKeepsTheStoredSettingsSmall) {
    // 900 KiB of version text still fits in the list's one-megabyte read, but not in a settings
    // file that should stay small, nor in a file name.
    const std::string huge(900 * 1024, '9');
    serveList(huge);
    {
        Start first;
        ASSERT_TRUE(ready(first));
        settle(first, 0.5);
        EXPECT_EQ(first.promo->jsonVersion, huge);
    }
    EXPECT_LT(fs::file_size(data_ / "settings.json"), 1024u);
    // The component keeps the full text in memory while the settings hold the shortened form, so a
    // later comparison has to shorten the served version in the same way. If it did not, each
    // start would take the list for a new one.
    EXPECT_EQ(StoredSettings::getString(CanvasCrossPromo::kVersionKey), VersionedCache::storedForm(huge));
    for (auto& f : dataFiles()) EXPECT_LE(f.size(), 255u) << f.substr(0, 80);
    // The next start knows the version: nothing is written or fetched again.
    Start again;
    ASSERT_TRUE(ready(again));
    settle(again, 0.5);
    // The count stays at 31 only if the second start arrives at the same file names from the huge
    // version as the first did.
    EXPECT_EQ(pictureRequests(), 31);
}

TEST_F(CrossPromoTest, FailingPictureWaitsLongerBeforeEachPassAndThePanelNeverGetsReady) {
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first. Writing 0, 0, 0x75, 0x30 into both gives 0x7530, which is 30000, while the file
    // itself stays tiny.
    std::string huge = pngOf(12);
    for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = char(i == 2 ? 0x75 : i == 3 ? 0x30 : 0);  // 30000 x 30000
    struct Case {
        const char* what;
        PromoServer::Answer answer;
        const char* logged;
    } cases[] = {
        {"an error page", {404, "gone", "text/plain"}, "HTTP 404"},
        {"a web page instead of a picture", {200, "<html>sorry</html>", "text/html"}, "not a PNG or JPEG"},
        {"a picture too big to unpack", {200, huge}, "pixels refused"},
        {"a damaged picture", {200, pngOf(12).substr(0, 60)}, "does not decode"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case begins without a cache. Otherwise the other 30 pictures would come from files
        // of the case before and the request counts below would not add up.
        fs::remove_all(data_);
        fs::create_directories(data_);
        StoredSettings::reload();
        server_.set(pathOf(12), c.answer);
        // The server's counts run on through all four cases, so each case measures the difference
        // from here.
        int before12 = server_.requests(pathOf(12)), beforeAll = pictureRequests();
        Log::take();
        Start s;
        // Long enough for the pass at 62 s but not for the one at 126 s.
        settle(s, 70);
        EXPECT_FALSE(s.promo->IsReady);
        EXPECT_FALSE(s.object("PromoButton")->activeSelf());
        // passes at 0, 2, 6, 14, 30 and 62 s: a handful of tries, not one a frame
        int tries = server_.requests(pathOf(12)) - before12;
        EXPECT_GE(tries, 5);
        EXPECT_LE(tries, 7);
        EXPECT_EQ(s.promo->passes, tries);
        // The delay is doubled as soon as a pause begins, so it holds the pause after the current
        // one. The sixth pass fails at 62 s, the pause of 64 s starts, and the value is already
        // 128.
        EXPECT_DOUBLE_EQ(s.promo->retryDelay, 128);
        // the other pictures arrived and were cached during the first pass, and stay
        EXPECT_EQ(pictureRequests() - beforeAll - tries, 30);
        bool logged = false;
        // Reason, app id and address have to stand in the same line, so that a failure can be
        // traced to one picture of one app's list.
        for (auto& line : Log::take())
            logged = logged || (line.find(c.logged) != std::string::npos &&
                                line.find(std::string(kApp) + " " + server_.url(pathOf(12))) != std::string::npos);
        EXPECT_TRUE(logged);

        // mended on the server: the next pass completes
        server_.set(pathOf(12), {200, pngOf(12)});
        // About 56 s of the current pause are left at this point, so 130 s reach the next pass.
        // Its success puts the delay back to the first value, and a later failure starts from the
        // short pause again.
        EXPECT_TRUE(ready(s, 130));
        EXPECT_DOUBLE_EQ(s.promo->retryDelay, CanvasCrossPromo::kFirstRetry);
    }
}

TEST_F(CrossPromoTest, PauseBetweenPassesStopsGrowingAtFiveMinutes) {
    server_.set(pathOf(3), {500, "down", "text/plain"});
    Start s;
    std::vector<double> passStarts;
    int seen = 0;
    // The condition runs before every frame and notes the time when the pass counter has moved.
    // Only the gaps between passes are compared, so the time the list took to arrive does not
    // matter.
    runUntil(s.world, [&] {
        if (s.promo->passes != seen) {
            seen = s.promo->passes;
            passStarts.push_back(s.world.time());
        }
        // Ten starts give nine gaps, which add up to 810 s, well inside the 3000 s allowed. Frames
        // of 0.1 s keep their number low, and the tolerance of 0.5 s below covers that coarser
        // step.
        return passStarts.size() >= 10;
    }, 3000, 0.1);
    ASSERT_EQ(passStarts.size(), 10u);
    // Doubling from 2 reaches 256; the next step would be 512 and is held at 300.
    const double expected[] = {2, 4, 8, 16, 32, 64, 128, 256, 300};
    for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(passStarts[i + 1] - passStarts[i], expected[i], 0.5) << i;
}

TEST_F(CrossPromoTest, PicturesThatShareANameKeepTheirOwnFilesAfterAStartFromTheCache) {
    names_[6] = names_[9] = names_[8] = names_[10] = "Same";  // the banner, an icon and two tiles
    serveList("7");
    {
        Start first;
        ASSERT_TRUE(ready(first));
        settle(first, 0.5);
    }
    // Offline, each place must be filled from its own file. If the file name rested on the app's
    // name alone, the four would share one file and show one colour.
    server_.stop();
    Start later;
    ASSERT_TRUE(ready(later, 3));
    later.promo->startShowing();
    later.world.frame(1.0 / 60);
    const std::pair<const char*, int> places[] = {{"PromoBanner", 6}, {"PromoIcon1", 9}, {"PromoApp1", 8}, {"PromoApp2", 10}};
    for (auto& [place, n] : places) {
        const RgbaImage* p = later.world.pictures().find(later.object(place)->get<Sprite>()->image);
        ASSERT_TRUE(p) << place;
        EXPECT_EQ(p->rgba, colourOf(n).rgba) << place << " should show picture " << n;
    }
}

TEST_F(CrossPromoTest, OnlyWebAddressesAreFetchedFromTheList) {
    const fs::path local = dir_ / "local.png";
    // A real, decodable picture, so the file address would work if it were followed. A refusal
    // therefore comes from the address and not from a bad file. The capital FILE checks that the
    // scheme is judged whatever its case.
    std::ofstream(local, std::ios::binary) << pngOf(30);
    const std::string addresses[] = {"file://" + local.string(), "FILE://" + local.string(), local.string(),
                                     "ftp://127.0.0.1/p.png"};
    for (auto& address : addresses) {
        SCOPED_TRACE(address);
        fs::remove_all(data_);
        fs::create_directories(data_);
        StoredSettings::reload();
        json e = entry();
        // Picture 12 is index 11 in UIObj. The other 30 entries stay good, so the panel fails to
        // get ready because of this one alone.
        e["image12DownloadURL"] = address;
        serveList("", {{"lastNetworkUpdate", "7"}, {kApp, e}});
        Log::take();
        Start s;
        settle(s, 1);
        EXPECT_FALSE(s.promo->IsReady);
        EXPECT_TRUE(s.promo->UIObj[11].empty()) << "the local picture is never shown";
        bool refused = false;
        for (auto& line : Log::take())
            refused = refused || line == "only http and https pictures are fetched " + std::string(kApp) + " " + address;
        EXPECT_TRUE(refused);
        int pictures = 0;
        for (auto& f : dataFiles()) pictures += f.size() > 4 && f.substr(f.size() - 4) == ".png";
        EXPECT_EQ(pictures, 30) << "nor copied into the data folder";
    }
}

TEST_F(CrossPromoTest, HostileNamesStayInsideTheDataFolderAndShowAsGiven) {
    // Odd numbers are icons, whose names are the ones displayed: 9 becomes PromoName1, 11
    // PromoName2 and 19 PromoName6. The names below try climbing out of the folder, a subfolder,
    // control characters and a length beyond what a file name can hold.
    names_[9] = "../../x";
    names_[11] = "a/b";
    names_[13] = "a_b";  // must not share a file with "a/b"
    names_[15] = "..";
    names_[17] = std::string("bell\x07") + "\nline";
    names_[19] = std::string(500, 'L');
    // The version goes into the file names as well, so it gets a climbing path of its own.
    json list = {{"lastNetworkUpdate", "../../v"}, {kApp, entry()}};
    serveList("", list);
    Start s;
    ASSERT_TRUE(ready(s));
    // From home/data two steps up lead to the test's own folder, so an escaped file would land
    // where it can be seen, and where TearDown deletes it.
    EXPECT_FALSE(fs::exists(dir_ / "x"));
    EXPECT_FALSE(fs::exists(dir_ / "home" / "x"));
    EXPECT_FALSE(fs::exists(data_ / "a"));
    std::vector<std::string> files = dataFiles();
    int pictures = 0;
    for (auto& f : files) {
        EXPECT_TRUE(DataFile::validName(f)) << f;
        EXPECT_EQ(f.find(".."), std::string::npos) << f;
        EXPECT_LE(f.size(), 255u);
        pictures += f.size() > 4 && f.substr(f.size() - 4) == ".png";
    }
    EXPECT_EQ(pictures, 31);  // 31 distinct files: no two names collided
    EXPECT_TRUE(DataFile::exists(cacheFile(9, "../../v")));

    s.promo->startShowing();
    s.world.frame(1.0 / 60);
    EXPECT_EQ(s.object("PromoName1")->get<Text>()->text, "../../x");
    EXPECT_EQ(s.object("PromoName2")->get<Text>()->text, "a/b");
    EXPECT_EQ(s.object("PromoName6")->get<Text>()->text, std::string(500, 'L'));
}

TEST_F(CrossPromoTest, EachAppUsesOnlyTheEntryNamedByItsOwnId) {
    // The second app's pictures have their own paths and the colours in reverse order: its picture
    // 13 carries colour 19. Requests, names and pixels each tell which entry was used.
    json other = entry("Other ");
    for (int n = 1; n <= 31; ++n) {
        other["image" + std::to_string(n) + "DownloadURL"] = server_.url("/other" + pathOf(n));
        server_.set("/other" + pathOf(n), {200, pngOf(32 - n)});
    }
    // The version is a JSON number here and not a string; it must be read as the text "4".
    serveList("", {{"lastNetworkUpdate", 4}, {"com.other.app", other}, {kApp, entry()}});
    Start ours;
    ASSERT_TRUE(ready(ours));
    EXPECT_EQ(ours.promo->jsonVersion, "4");  // a number's text form
    for (int n = 1; n <= 31; ++n) EXPECT_EQ(server_.requests("/other" + pathOf(n)), 0);
    ours.promo->startShowing();
    ours.world.frame(1.0 / 60);
    EXPECT_EQ(ours.object("PromoName3")->get<Text>()->text, "Name 13");

    // The settings are process-wide, so the next Start takes the other app's part of the same
    // list. TearDown puts the saved settings back.
    PublisherSettings s = PublisherSettings::active();
    s.appStoreId = "com.other.app";
    PublisherSettings::use(s);
    Start theirs;
    ASSERT_TRUE(ready(theirs));
    theirs.promo->startShowing();
    theirs.world.frame(1.0 / 60);
    EXPECT_EQ(theirs.object("PromoName3")->get<Text>()->text, "Other Name 13");
    const RgbaImage* icon = theirs.world.pictures().find(theirs.object("PromoIcon3")->get<Sprite>()->image);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->rgba, colourOf(32 - 13).rgba);
}

TEST_F(CrossPromoTest, PressAsksTheGateAndOnlyItsAnswerOpensTheLink) {
    Start s;
    ASSERT_TRUE(ready(s));
    s.promo->startShowing();
    s.world.frame(1.0 / 60);
    // Drops the messages sent while the panel opened, so that the press can be checked to send
    // exactly one.
    s.world.bus().takeSent();
    s.object("PromoApp3")->get<UiButton>()->click();
    auto sent = s.world.bus().takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, "PARENTGATE");
    EXPECT_EQ(std::get<std::string>(sent[0].data), "CROSSPROMO");
    // The press only remembers the link and asks the gate. Nothing may be opened until the answer
    // comes.
    EXPECT_TRUE(Platform::takeOpenedLinks().empty());
    // standing in for the gate, approved
    s.world.bus().send(nullptr, Msg::GoToLink, 0);
    EXPECT_EQ(Platform::takeOpenedLinks(), std::vector<std::string>{"https://store.example/app13"});

    // The twelfth tile is picture 30 but opens link 31, because a tile leads to the link listed
    // with its icon. The featured picture and the download button use the links of their own
    // numbers.
    const std::pair<const char*, int> presses[] = {{"PromoFeatured", 4}, {"PromoDownload", 5}, {"PromoApp12", 31}};
    for (auto& [place, n] : presses) {
        s.object(place)->get<UiButton>()->click();
        s.world.bus().send(nullptr, Msg::GoToLink, 0);
        EXPECT_EQ(Platform::takeOpenedLinks(), std::vector<std::string>{"https://store.example/app" + std::to_string(n)})
            << place;
    }

    // A link handed in directly goes the same way as a press: it is kept, and opened when the
    // gate's message arrives.
    s.promo->gotolink("http://store.example/given");
    EXPECT_TRUE(Platform::takeOpenedLinks().empty());
    s.world.bus().send(nullptr, Msg::GoToLink, 0);
    EXPECT_EQ(Platform::takeOpenedLinks(), std::vector<std::string>{"http://store.example/given"});
}

TEST_F(CrossPromoTest, LinksFromTheListOpenOnlyWithSafeSchemes) {
    struct Case {
        const char* link;
        bool opens;
    } cases[] = {
        {"https://store.example/a", true},        {"http://store.example/a", true},
        {"market://details?id=com.x", true},      {"itms-apps://apps.example/id1", true},
        {"mailto:help@example.com", true},        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},            {"intent://x#Intent;end", false},
        {"/usr/bin/xcalc", false},                {"https://ok.example/\nrm -rf", false},
    };
    // The links go to the icons 9, 11 and so on, so case i is opened by tile i + 1. The last case
    // has an allowed scheme but a line break inside, which must be refused all the same.
    json e = entry();
    for (size_t i = 0; i < std::size(cases); ++i) e["image" + std::to_string(9 + 2 * i) + "LinkURLGplay"] = cases[i].link;
    serveList("", {{"lastNetworkUpdate", "7"}, {kApp, e}});
    Start s;
    ASSERT_TRUE(ready(s));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].link);
        Log::take();
        s.object("PromoApp" + std::to_string(i + 1))->get<UiButton>()->click();
        s.world.bus().send(nullptr, Msg::GoToLink, 0);
        auto opened = Platform::takeOpenedLinks();
        EXPECT_EQ(opened.size(), cases[i].opens ? 1u : 0u);
        bool refused = false;
        for (auto& line : Log::take()) refused = refused || line.rfind("refused to open link", 0) == 0;
        // Each link is either opened or refused with a log line, never silently dropped.
        EXPECT_EQ(refused, !cases[i].opens);
    }
}

TEST_F(CrossPromoTest, DamagedCachedPictureIsFetchedAgain) {
    {
        Start first;
        ASSERT_TRUE(ready(first));
        settle(first, 0.5);
    }
    // The file keeps its right name, so looking for it is not enough; the damage shows only when
    // it is decoded. That picture alone is fetched again, which makes 32 requests in total.
    std::ofstream(data_ / cacheFile(20, "7"), std::ios::trunc) << "not a picture";
    Start later;
    ASSERT_TRUE(ready(later));
    EXPECT_EQ(server_.requests(pathOf(20)), 2);
    EXPECT_EQ(pictureRequests(), 32);
}

TEST_F(CrossPromoTest, GoneComponentNoLongerAnswersTheGate) {
    Start s;
    // Set directly, so there is a link waiting that the message below would open if the destroyed
    // component still listened.
    s.promo->linktogo = "https://store.example/a";
    s.world.destroy(s.object("CrossPromo"));
    s.world.frame(1.0 / 60);
    s.world.bus().send(nullptr, Msg::GoToLink, 0);
    EXPECT_TRUE(Platform::takeOpenedLinks().empty());
}

TEST_F(CrossPromoTest, DriverOpensThePanelAndPressesAnAppThroughTheGate) {
    GameApp app({.dataDir = data_.string(), .clockTicks = GameApp::kDefaultDriverClock});
    app.start();
    Driver driver(app, nullptr);
    // Sends one command line and reads the answer as JSON, which also checks that each reply
    // parses.
    auto ask = [&](const std::string& line) { return json::parse(driver.handle(line)); };
    EXPECT_EQ(ask("find PromoButton")["object"]["active"], false);
    ask("advance 0.5");  // downloads get real time before each frame
    EXPECT_EQ(ask("find PromoButton")["object"]["active"], true);
    EXPECT_EQ(ask("tapui PromoButton"), json({{"ok", true}}));
    ask("advance 0.1");
    EXPECT_EQ(ask("find CrossPromoCanvas")["object"]["active"], true);
    // The level button is still there under the panel. An error shows that a tap reaches only what
    // is not covered.
    EXPECT_TRUE(ask("tapui Level3").contains("error"));  // the panel covers the level screen
    ask("messages");
    EXPECT_EQ(ask("tapui PromoApp2"), json({{"ok", true}}));
    json sent = ask("messages")["messages"];
    EXPECT_NE(std::find(sent.begin(), sent.end(), json({{"type", "PARENTGATE"}, {"data", "CROSSPROMO"}})), sent.end());
    // Empty until the gate is answered. The two commands below answer it, and then the second
    // app's link, number 11, has been opened.
    EXPECT_EQ(ask("links")["links"], json::array());
    ask("type 1980");
    ask("key enter");
    EXPECT_EQ(ask("links")["links"], json({"https://store.example/app11"}));
    EXPECT_EQ(ask("tapui PromoClose"), json({{"ok", true}}));
    EXPECT_EQ(ask("find CrossPromoCanvas")["object"]["active"], false);
}

// The command line's `--open promo`: the panel's own button is pressed once a child could press
// it, so the panel opens filled, never before its pictures, never through a pop-up, and a level
// chosen first leaves nothing waiting behind.
TEST_F(CrossPromoTest, OpenedFromTheCommandLineThePanelOpensThroughItsButtonOnceItShows) {
    {
        // The block ends this app before the data folder is emptied and a second one is started in
        // it.
        GameApp app({.dataDir = data_.string(), .clockTicks = GameApp::kDefaultDriverClock});
        app.start();
        auto* promo = app.world().findComponent<CanvasCrossPromo>();
        ASSERT_NE(promo, nullptr);
        // The canvas reference is tested before it is used, so a panel that is not there counts as
        // closed.
        auto panelOpen = [&] { return bool(promo->CrossPromoCanvas) && promo->CrossPromoCanvas->activeSelf(); };
        EXPECT_FALSE(app.openPanel("shop"));
        // The answer is true although nothing is open yet: the request is accepted and then waits
        // for the button.
        ASSERT_TRUE(app.openPanel(GameApp::kPromoPanel));
        app.world().frame(1.0 / 60);
        EXPECT_FALSE(panelOpen()) << "opened before its pictures were in";
        // a pop-up over the level screen (the parent gate) holds the press back, as it would a child's
        app.world().bus().send(nullptr, Msg::ParentGate, std::string("PRIVACY"));
        // Time enough for the pictures, as the next check confirms, so from here on it is the
        // pop-up and nothing else that holds the press back.
        app.advance(0.5);
        ASSERT_TRUE(promo->IsReady);
        EXPECT_FALSE(panelOpen()) << "pressed through the parent gate";
        app.world().findComponent<ParentLock>()->closeTapped();
        app.advance(0.1);
        ASSERT_TRUE(panelOpen());
        EXPECT_TRUE(promo->showing);
        auto* background = promo->Background->get<Sprite>();
        ASSERT_TRUE(background->visible);
        ASSERT_NE(app.world().pictures().find(background->image), nullptr);
        EXPECT_EQ(app.world().pictures().find(background->image)->rgba, colourOf(1).rgba);
        // Both lines are looked for, the one about waiting and the one about pressing, so a panel
        // opened by another way than its button would fail here.
        const auto log = Log::take();
        EXPECT_NE(std::find(log.begin(), log.end(), "waiting for PromoButton to show before pressing it"), log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), "pressed PromoButton"), log.end());
        // pressed once: closed by the child, it stays closed
        promo->OnDestroyClose();
        app.advance(0.2);
        EXPECT_FALSE(panelOpen());
    }
    // Offline and without a cache the button never shows; a level chosen meanwhile takes the
    // waiting press away with the level screen.
    server_.stop();
    // Without this the first app's cache would make the panel ready even with the server stopped,
    // and the button would show.
    fs::remove_all(data_);
    fs::create_directories(data_);
    GameApp app({.dataDir = data_.string(), .clockTicks = GameApp::kDefaultDriverClock});
    app.start();
    ASSERT_TRUE(app.openPanel("promo"));
    ASSERT_TRUE(app.chooseLevel(6));
    app.advance(4);
    EXPECT_EQ(app.world().sceneName(), "InGame");
    EXPECT_FALSE(app.openPanel("promo")) << "the promo panel is the level screen's";
    bool waiting = false;
    // Searches the whole world for a waiting press, on whatever object it sits. One that outlived
    // the level screen would have nothing to press in a level.
    app.world().forEachObject([&](GameObject& o) { waiting = waiting || o.get<PressWhenShown>(); });
    EXPECT_FALSE(waiting);
}

// The program itself: `--open promo` reaches the driver's world, and the panel opens in the first
// advance after the pictures are in.
TEST_F(CrossPromoTest, TheProgramStartedWithOpenPromoShowsThePanelOnceItsPicturesAreIn) {
    // Both files lie beside the program's data folder and not in it, so the program starts without
    // a cache and has to fetch.
    const fs::path settings = dir_ / "settings.json", commands = dir_ / "commands.txt";
    // Only the promo list points at the test server. The other addresses are set to offline
    // values, so the run does not depend on other hosts.
    std::ofstream(settings) << json{{"crossPromoUrl", server_.url("/promo.json")}, {"appStoreId", kApp},
                                    {"adConfigUrl", "offline:"}, {"probeUrl", "offline:"}, {"localAdsUrl", "offline:"}}
                                   .dump();
    std::ofstream(commands) << "find CrossPromoCanvas\nadvance 0.5\nfind CrossPromoCanvas\n";
    // Runs through a shell, hence the quotes around the paths. Standard error is thrown away so
    // that the lines read back are the driver's answers alone.
    const std::string command = std::string("'") + BRIGHTOWL_BIN + "' --driver --open promo --data-dir '" +
                                (dir_ / "program").string() + "' --settings '" + settings.string() + "' < '" +
                                commands.string() + "' 2>/dev/null";
    std::vector<json> answers;
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    // Room for one answer in a line. A longer one would be split by fgets, and its pieces would
    // not parse.
    char line[1 << 16];
    while (std::fgets(line, sizeof line, out)) answers.push_back(json::parse(line, nullptr, false));
    EXPECT_EQ(pclose(out), 0);
    // Three commands, three answers: the panel before the advance, the advance itself, and the
    // panel after it.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["object"]["active"], false) << "open before its pictures";
    EXPECT_EQ(answers[2]["object"]["active"], true);
    EXPECT_EQ(server_.requests(pathOf(31)), 1);
}

TEST(PromoFileName, PlainNamesAreKeptAndOthersMadeSafeAndDistinct) {
    const std::string file = PromoFileName::image("com.app", 4, "Star Speller", "http://cdn.example/a.png", "3");
    // The readable parts are app id, picture number, name and version. What follows the last
    // underscore is not spelled out here, because the checks below need no more than that it
    // differs when the address does.
    EXPECT_EQ(file.rfind("com.app_4_Star Speller_v3_", 0), 0u) << file;
    EXPECT_EQ(file.substr(file.size() - 4), ".png");
    // the picture's number and address are part of the key, whatever its name
    EXPECT_NE(file, PromoFileName::image("com.app", 6, "Star Speller", "http://cdn.example/a.png", "3"));
    EXPECT_NE(file, PromoFileName::image("com.app", 4, "Star Speller", "http://cdn.example/b.png", "3"));
    // Every part is too long at once. Each has to be shortened so that the whole still makes a
    // valid file name.
    const std::string longest = PromoFileName::image(std::string(300, 'a'), 31, std::string(300, 'n'),
                                                     std::string(300, 'u'), std::string(900 * 1024, 'v'));
    EXPECT_TRUE(DataFile::validName(longest)) << longest.size();
    EXPECT_EQ(PromoFileName::safePart("v1.2"), "v1.2");
    const char* hostile[] = {"../../x", "a/b", "..", ".hidden", "a\\b", "tab\there", "", "x\x7f", "a..b"};
    std::set<std::string> seen;
    // The results must be valid on their own and also differ from one another. If each bad
    // character were merely replaced by an underscore, "a/b" and "a\b" would both become "a_b" and
    // share one file, as would the plain name "a_b" checked after the loop.
    for (const char* name : hostile) {
        std::string safe = PromoFileName::safePart(name);
        EXPECT_TRUE(DataFile::validName(safe)) << name;
        EXPECT_EQ(safe.find('/'), std::string::npos) << name;
        EXPECT_EQ(safe.find(".."), std::string::npos) << name;
        EXPECT_NE(safe.front(), '.') << name;
        EXPECT_TRUE(seen.insert(safe).second) << name << " shares " << safe;
    }
    EXPECT_NE(PromoFileName::safePart("a/b"), PromoFileName::safePart("a_b"));
    EXPECT_LE(PromoFileName::safePart(std::string(1000, 'z')).size(), 80u);
}

TEST_F(CrossPromoTest, HostilePicturesDecodeOffTheFrameAndFailIntoTheBackOff) {
    // a JPEG of thousands of scans (it froze the window for 42 s) and a one-pixel PNG whose data
    // unpacks to 64 MB
    server_.set(pathOf(12), {200, HostilePictures::text(HostilePictures::manyScans(64, 5000)), "image/jpeg"});
    server_.set(pathOf(13), {200, HostilePictures::text(HostilePictures::pngUnpackingTo(1, 1, 64u << 20))});
    auto gate = std::make_shared<GatedCodec>();
    // Replaces the codec for the whole process. The next test of this fixture installs the
    // ordinary one again in SetUp.
    ImageCodec::install(gate);
    Start s;
    // Every picture arrives and waits to be decoded while the frames go on.
    int frames = 0;
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Runs at least 120 frames and goes on until the last download has ended. runUntil() cannot be
    // used here: it holds back the frames while decodes are pending, and with the gate shut they
    // stay pending.
    while ((s.world.downloads().running() > 0 || frames < 120) && std::chrono::steady_clock::now() < giveUp) {
        s.world.downloads().pump();
        s.world.frame(1.0 / 60);
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(frames, 120);
    EXPECT_EQ(gate->held(), 1) << "one decode held, off the frame";
    // The one held at the gate is among the 31, so pictures are decoded one after another and the
    // rest queue up.
    EXPECT_EQ(PictureDecoder::pending(), 31) << "every picture arrived and waits for the decoder";
    auto loaded = [&] {
        json out;
        s.promo->dump(out);
        return out["loaded"].get<int>();
    };
    EXPECT_EQ(loaded(), 0);

    gate->open();
    // The pass counter reaches 2 when the second pass begins, so by then the first has dealt with
    // every picture: 29 loaded, and the two bad ones failed.
    EXPECT_TRUE(runUntil(s.world, [&] { return s.promo->passes == 2; }, 10));
    EXPECT_FALSE(s.promo->IsReady);
    EXPECT_EQ(loaded(), 29);
    EXPECT_DOUBLE_EQ(s.promo->retryDelay, 2 * CanvasCrossPromo::kFirstRetry) << "the back-off after a failed picture";
    std::string lines;
    for (auto& line : Log::take()) lines += line + "\n";
    EXPECT_NE(lines.find("scans, more than 40 " + std::string(kApp) + " " + server_.url(pathOf(12))), std::string::npos)
        << lines;
    EXPECT_NE(lines.find("bytes of data for 5 of rows " + std::string(kApp) + " " + server_.url(pathOf(13))),
              std::string::npos)
        << lines;
}

TEST_F(CrossPromoTest, ThirtyOnePicturesAtTheCapAreScaledToTheirSlotsWithinTheBudget) {
    // the largest picture a list may name, in every slot
    std::string big = pngOf(0);
    {
        // Unpacked this is 2048 x 2048 x 4 bytes, 16 MiB. Thirty-one of them kept at full size
        // would take 496 MiB, so the pictures have to be scaled down before they are stored.
        RgbaImage p{2048, 2048, std::vector<unsigned char>(2048u * 2048u * 4, 200)};
        std::vector<unsigned char> png;
        std::string error;
        ASSERT_TRUE(Pictures::encodePng(p, png, error)) << error;
        big.assign(png.begin(), png.end());
    }
    for (int n = 1; n <= 31; ++n) server_.set(pathOf(n), {200, big});
    Start s;
    ASSERT_TRUE(ready(s, 30));
    const PictureStore& store = s.world.pictures();
    EXPECT_EQ(store.size(), 31u);
    EXPECT_LE(store.bytes(), PictureStore::kBudgetBytes);
    // Adds up the pixels of the 31 slots. If the sum equals the store's own count, no full-size
    // copy is left in it and no picture is counted twice.
    size_t held = 0;
    for (int slot = 0; slot < CrossPromo::kImageCount; ++slot) {
        const std::string& name = s.promo->UIObj[size_t(slot)];
        const RgbaImage* p = store.find(name);
        ASSERT_TRUE(p) << slot;
        held += p->rgba.size();
    }
    EXPECT_EQ(held, store.bytes());
    // each no bigger than its place on a 1920 x 1080 window: the background the whole of it
    const RgbaImage* background = store.find(s.promo->UIObj[0]);
    // The place is 1920 x 1080 and the picture is square, so the height decides: 1080 on both
    // sides keeps the proportions.
    EXPECT_EQ(background->width, 1080) << "a square picture in a 16:9 place";
    EXPECT_EQ(background->height, 1080);
    // Guards the index used below: slot 8 is picture 9, the first app's icon. If the order of the
    // table changes, the test stops here and does not compare the wrong size.
    ASSERT_EQ(CrossPromo::kImages[8].place, CrossPromo::Place::Icon);
    const RgbaImage* icon = store.find(s.promo->UIObj[8]);
    EXPECT_EQ(icon->width, 146);  // 1.35 world units
    EXPECT_EQ(icon->height, 146);
}
