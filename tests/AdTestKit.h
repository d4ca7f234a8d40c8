#pragma once
// What the ad tests share: a publisher on 127.0.0.1 that the test starts itself, a fresh data
// folder, the log gathered quietly, the game's music, frames that give the network real time, and
// a way to make the next ad draw a given one.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/MusicManager.h"
#include "app/PublisherSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Resources.h"
#include "engine/storage/SaveStore.h"
#include "engine/storage/StoredSettings.h"
#include "engine/core/World.h"

namespace adtest {

// Serves the sample publisher's files, with any path answered differently on demand.
class Publisher {
public:
    struct Answer {
        int status = 200;
        std::string body;
        int delayMs = 0;
    };
    Publisher() {
        // One request a connection: a kept-alive idle connection would hold up stop() for seconds.
        server_.set_keep_alive_max_count(1);
        server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { serve(req, res); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Publisher() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }
    void answer(const std::string& path, Answer a) {
        std::lock_guard<std::mutex> lock(mutex_);
        overrides_[path] = std::move(a);
    }
    int requests(const std::string& path) {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_[path];
    }
    // Settings that point every address at this server.
    PublisherSettings settings() const {
        PublisherSettings s;
        s.adConfigUrl = url("ads/config.json");
        s.probeUrl = url("probe.txt");
        s.localAdsUrl = url("ads/");
        s.crossPromoUrl = url("promo/crosspromo.json");
        return s;
    }

private:
    void serve(const httplib::Request& req, httplib::Response& res) {
        std::string path = req.path.substr(1);
        Answer a;
        bool found = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++requests_[path];
            if (auto it = overrides_.find(path); it != overrides_.end()) {
                a = it->second;
                found = true;
            }
        }
        if (!found) {
            std::ifstream file(Resources::root() + "/publisher/" + path, std::ios::binary);
            if (path.find("..") != std::string::npos || !file) {
                res.status = 404;
                return;
            }
            std::ostringstream text;
            text << file.rdbuf();
            a.body = text.str();
        }
        if (a.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
        res.status = a.status;
        res.set_content(a.body, "application/octet-stream");
    }
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, Answer> overrides_;
    std::map<std::string, int> requests_;
};

// A fresh data folder for stored settings and caches; the old one comes back afterwards.
class DataDir {
public:
    DataDir() : previous_(DataFolder::get()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "brightowl-ads-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : std::string();
        DataFolder::set(path_);
        StoredSettings::reload();
        SaveStore::reload();
    }
    ~DataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        DataFolder::set(previous_);
        StoredSettings::reload();
        SaveStore::reload();
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string previous_, path_;
};

// The log kept quiet while it lives and gathered line by line; what came before it is dropped.
class LogLines {
public:
    LogLines() {
        Log::setEcho(false);
        Log::take();
    }
    ~LogLines() { Log::setEcho(true); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // Gathers what was logged since the last look; every line so far.
    const std::vector<std::string>& take() {
        for (auto& l : Log::take()) lines.push_back(l);
        return lines;
    }
    bool has(const std::string& line) {
        take();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool hasStarting(const std::string& part) {
        take();
        return std::any_of(lines.begin(), lines.end(), [&](auto& l) { return l.rfind(part, 0) == 0; });
    }
    int count(const std::string& line) {
        take();
        return int(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<std::string> lines;
};

// The object "MusicManager" as the game builds it, its music playing.
inline void addMusic(World& w) {
    GameObject* music = w.create("MusicManager");
    music->add<AudioSource>(AudioClip::load("audio/music/background"), true);
    music->add<MusicManager>();
}

inline bool musicPlaying(World& w) { return w.find("MusicManager")->get<AudioSource>()->isPlaying(); }

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr double kFrame = 1.0 / 60.0;

// Frames until `done`, each giving running downloads a millisecond of real time; false after 20 s
// of wall-clock time (a hung test, not a slow one).
inline bool runUntil(World& w, const std::function<bool()>& done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        w.frame(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline void runFor(World& w, double seconds) {
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) w.frame(kFrame);
}

// Seeds the world's generator so that its next range(1, 99) is `draw`.
inline void seedForDraw(World& w, int draw) {
    for (uint32_t seed = 0;; ++seed) {
        w.random().seed(seed);
        if (w.random().range(1, 99) == draw) {
            w.random().seed(seed);
            return;
        }
    }
}

}  // namespace adtest
