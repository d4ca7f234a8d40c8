#pragma once
#include <functional>

// The SuperAwesome client library as the controller uses it: per format, ads addressed by
// placement, with one event callback. On a phone build this is the network's own library; here
// the local network (ads/local/) stands behind it.
namespace SuperAwesome {

// The network's published ad events.
enum class SAEvent { adLoaded, adEmpty, adFailedToLoad, adAlreadyLoaded, adShown, adFailedToShow, adClicked, adEnded, adClosed };
const char* eventName(SAEvent e);

using Callback = std::function<void(int placementId, SAEvent event)>;

// One full-screen format (interstitial or video).
class Format {
public:
    virtual ~Format() = default;
    virtual void enableTestMode() = 0;
    virtual void disableTestMode() = 0;
    virtual void setOrientationLandscape() = 0;
    virtual void enableCloseButton() = 0;  // the video's; an interstitial always has one
    virtual void load(int placementId) = 0;
    virtual bool hasAdAvailable(int placementId) const = 0;
    virtual void play(int placementId) = 0;
    // Replaces the callback before it.
    virtual void setCallback(Callback callback) = 0;
};

class Client {
public:
    virtual ~Client() = default;
    virtual Format& interstitial() = 0;
    virtual Format& video() = 0;
};

}  // namespace SuperAwesome
