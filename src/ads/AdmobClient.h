#pragma once
#include <map>
#include <memory>
#include <string>

#include "ads/AdEvent.h"

// The AdMob client library as the controller uses it: an ad request with extras, and one
// interstitial ad object per ad unit that loads, shows and reports. On a phone build this is the
// network's own library; here the local network (ads/local/) stands behind it.
namespace Admob {

class AdRequest {
public:
    class Builder {
    public:
        Builder& AddExtra(const std::string& key, const std::string& value) {
            extras_[key] = value;
            return *this;
        }
        AdRequest Build() const { return AdRequest(extras_); }

    private:
        std::map<std::string, std::string> extras_;
    };
    AdRequest() = default;
    const std::map<std::string, std::string>& extras() const { return extras_; }

private:
    explicit AdRequest(std::map<std::string, std::string> extras) : extras_(std::move(extras)) {}
    std::map<std::string, std::string> extras_;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Full screen over the app until the user closes it.
    virtual void Show() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;  // the network's message
    AdEvent<> OnAdOpening;
    AdEvent<const std::string&> OnAdFailedToShow;
    AdEvent<> OnAdClosed;
};

class Client {
public:
    virtual ~Client() = default;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace Admob
