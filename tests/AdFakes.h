/*
 * Implements both client interfaces with counters, flags and lists that a test reads back
 * directly. No call here raises an event or reports an ad as loaded, so a test that needs a loaded
 * ad sets the controller's own flag. FakeAdmob hands its ad to the caller and keeps only a pointer
 * to it, while FakeSuperAwesome holds its two formats by value.
 */
#pragma once
// Stand-ins for the two networks' client libraries that only record what they are asked; a test
// plays the network's side by firing the events itself.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdmobClient.h"
#include "ads/SuperAwesomeClient.h"

namespace adtest {

class FakeInterstitial : public Admob::InterstitialAd {
public:
    explicit FakeInterstitial(std::string id) : id_(std::move(id)) {}
    const std::string& adUnitId() const override { return id_; }
    // Keeps the extras of every request, so the length of the list is also the number of loads
    // asked for.
    void LoadAd(const Admob::AdRequest& request) override { requests.push_back(request.extras()); }
    bool IsLoaded() const override { return false; }
    void Show() override { ++shows; }
    std::vector<std::map<std::string, std::string>> requests;
    int shows = 0;

private:
    std::string id_;
};

class FakeAdmob : public Admob::Client {
public:
    std::unique_ptr<Admob::InterstitialAd> createInterstitial(const std::string& adUnitId) override {
        auto ad = std::make_unique<FakeInterstitial>(adUnitId);
        // Taken before ownership moves to the caller: it is valid only while the caller keeps the
        // ad, and the next call replaces it.
        last = ad.get();
        return ad;
    }
    FakeInterstitial* last = nullptr;
};

class FakeFormat : public SuperAwesome::Format {
public:
    void enableTestMode() override { testMode = true; }
    void disableTestMode() override { testMode = false; }
    void setOrientationLandscape() override { landscape = true; }
    void enableCloseButton() override { closeButton = true; }
    void load(int placementId) override { loads.push_back(placementId); }
    bool hasAdAvailable(int) const override { return false; }
    void play(int placementId) override { plays.push_back(placementId); }
    void setCallback(SuperAwesome::Callback cb) override { callback = std::move(cb); }
    void fire(int placement, SuperAwesome::SAEvent e) {
        // Firing before a callback is set does nothing.
        if (callback) callback(placement, e);
    }
    bool testMode = false, landscape = false, closeButton = false;
    std::vector<int> loads, plays;
    SuperAwesome::Callback callback;
};

class FakeSuperAwesome : public SuperAwesome::Client {
public:
    FakeFormat& interstitial() override { return interstitialFormat; }
    FakeFormat& video() override { return videoFormat; }
    FakeFormat interstitialFormat, videoFormat;
};

}  // namespace adtest
