#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

// The full-screen ad the local networks draw over the game: the creative, an "Ad" mark and a
// close button that comes within a few seconds; the video format moves its creative, counts down
// and plays its own tune. While it is up it takes every touch, and the app's sounds stop, as
// behind a real network's full-screen ad. A tap on the creative opens nothing.
class LocalAdScreen : public Component {
public:
    COMPONENT_NAME(LocalAdScreen)
    struct Look {
        std::string name;      // the overlay object's name ("LocalAdmobInterstitial", ...)
        std::string creative;  // picture, from the world's picture store; released with the ad
        std::string title, tagline;  // the advertised app, over the picture
        std::string network;   // shown beside the mark, small
        bool video = false;
        double closeAfterSeconds = 2;  // never more than kMaxCloseDelay
        double videoSeconds = 5;
    };
    static constexpr double kMaxCloseDelay = 5;  // children's ad policies ask for a close within 5 s
    static constexpr int kOrder = 5000;          // above everything the game draws
    static constexpr Vec2 kCreativeSize{15.6f, 8.78f};  // 16:9, a frame of backdrop around it

    // Builds the overlay; `onClosed` runs once when the close button is pressed, after the overlay
    // is gone; `onEnded` when a video has played to its end; `onClicked` at a tap on the creative,
    // which the network may report but which opens nothing.
    static LocalAdScreen* open(World& world, const Look& look, std::function<void()> onClosed,
                               std::function<void()> onEnded = {}, std::function<void()> onClicked = {});

    void update(float dt) override;
    void onDestroy() override;
    void dump(nlohmann::json& out) const override;
    void close();

    Look look;
    double shownFor = 0;
    bool videoEnded = false;
    bool closed = false;

private:
    void build();
    std::function<void()> onClosed_, onEnded_, onClicked_;
};
