#pragma once

// An ad network's controller as the scheduler sees it, whichever network it is. Its loads and
// shows go through the scheduler's hooks and its close through a hook of its own; both are listed
// with the network in the scheduler's table (AdManager.cpp).
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // An ad is loaded and has not been shown.
    virtual bool ready() const = 0;
    // While a full-screen ad is up, and after it, when the banners come from this network.
    virtual void pauseBanner() = 0;
    virtual void resumeBanner() = 0;
};
