#pragma once

// What the question flow asks of the ad scheduler on the object "AdManager".
class AdCheck {
public:
    virtual ~AdCheck() = default;
    // True when an ad starts now; the scheduler then asks for the next question itself.
    virtual bool OnCheckAds() = 0;
};
