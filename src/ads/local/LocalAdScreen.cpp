/*
 * Builds a full-screen ad as one overlay object with its pictures, texts and close button as
 * children, then runs it frame by frame until it is closed. open() fills in the overlay, update()
 * advances the clock that reveals the close button and ends a video, and close() removes the
 * overlay and tells the opener. update() finds the children by name, so the names given in build()
 * must match those tested there.
 */
#include "ads/local/LocalAdScreen.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "ads/local/AdCreativeTap.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ModalLayer.h"
#include "engine/pictures/PictureStore.h"
#include "engine/ui/Place.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"

namespace {
// The camera's half sizes doubled give the full view. The corner positions below are insets from
// its edges, so they follow a change of camera size.
constexpr Vec2 kScreen{2 * Camera::kHalfWidth, 2 * Camera::kHalfHeight};
constexpr Vec2 kTitleBanner{8.4f, 1.68f};
constexpr Vec2 kMarkAt{-Camera::kHalfWidth + 0.75f, Camera::kHalfHeight - 0.45f};
constexpr Vec2 kCloseAt{Camera::kHalfWidth - 0.6f, Camera::kHalfHeight - 0.6f};
constexpr Vec2 kCountdownAt{Camera::kHalfWidth - 1.7f, Camera::kHalfHeight - 0.6f};
const char* const kTune = "audio/ads/video-tune";

// A full-screen ad takes the device's sound, as a real network's does; the scheduler brings
// the music back after the close.
void silenceTheApp(World& w, GameObject* overlay) {
    w.forEachObject([overlay](GameObject& o) {
        // Walks up the parents, so a source on the overlay itself or anywhere beneath it is left
        // playing.
        for (GameObject* p = &o; p; p = p->parent())
            if (p == overlay) return;
        if (auto* source = o.get<AudioSource>(); source && source->isPlaying()) source->stop();
    });
}
}  // namespace

LocalAdScreen* LocalAdScreen::open(World& w, const Look& look, std::function<void()> onClosed,
                                   std::function<void()> onEnded, std::function<void()> onClicked) {
    GameObject* root;
    LocalAdScreen* screen;
    {
        World::BuildScope scope(w);
        root = w.create(look.name);
        w.keepAcrossScenes(root);  // a scene change beneath the ad does not take it away
        root->add<ModalLayer>(kOrder);
        screen = root->add<LocalAdScreen>();
        screen->look = look;
        // A delay of 9 becomes 5 and -1 becomes 0. This must come before build(), which reads the
        // delay to decide whether the close button starts out visible.
        screen->look.closeAfterSeconds = std::clamp(look.closeAfterSeconds, 0.0, kMaxCloseDelay);
        screen->onClosed_ = std::move(onClosed);
        screen->onEnded_ = std::move(onEnded);
        screen->onClicked_ = std::move(onClicked);
        screen->build();
    }
    silenceTheApp(w, root);
    if (look.video)
        if (auto* tune = root->get<AudioSource>()) tune->play();
    return screen;
}

void LocalAdScreen::build() {
    World& w = world();
    GameObject* root = gameObject();
    // The backdrop covers the whole screen and swallows taps; so does the creative: neither opens
    // anything, a children's app is never left through an ad.
    GameObject* backdrop = Place::sprite(w, "AdBackdrop", root, {0, 0}, "images/ad_backdrop", kScreen, kOrder);
    Collider::box(*backdrop, kScreen);
    GameObject* creative = Place::sprite(w, "AdCreative", root, {0, -0.1f}, look.creative, kCreativeSize, kOrder + 1);
    Collider::box(*creative, kCreativeSize);
    // The buttons' callbacks reach the screen through this Ref when they run, so a tap that
    // arrives after the screen is gone does nothing.
    Ref<LocalAdScreen> self(this);
    creative->add<AdCreativeTap>([self] {
        if (auto* s = self.get(); s && s->onClicked_) s->onClicked_();
    });

    if (!look.title.empty())
        Place::sprite(w, "AdTitleBanner", root, {0, 3.0f}, "images/ad_title", kTitleBanner, kOrder + 2);
    // The network's texts are as long as it likes: each shrinks to its banner when wider.
    Place::text(w, "AdTitle", root, {0, 3.3f}, look.title, 0.75f, Color{29, 36, 51, 255}, kOrder + 3)
        ->get<Text>()->fitWidth = kTitleBanner.x - 0.8f;
    // Both texts get 8.4 - 0.8 = 7.6 units, which keeps them clear of the banner's ends.
    Place::text(w, "AdTagline", root, {0, 2.6f}, look.tagline, 0.42f, Color{29, 36, 51, 255}, kOrder + 3)
        ->get<Text>()->fitWidth = kTitleBanner.x - 0.8f;

    GameObject* mark = Place::sprite(w, "AdMark", root, kMarkAt, "images/ad_mark", {1.2f, 0.6f}, kOrder + 2);
    Place::text(w, "AdMarkText", mark, kMarkAt + Vec2{0, -0.02f}, "Ad", 0.38f, Color{40, 40, 40, 255}, kOrder + 3);
    GameObject* network = Place::text(w, "AdNetwork", root, kMarkAt + Vec2{0.8f, -0.02f}, look.network, 0.26f,
                                      Color{255, 255, 255, 230}, kOrder + 3);
    // Left-aligned so a long name grows away from the mark. The text starts 0.8 from the mark's
    // centre, 0.2 past the edge of its 1.2-wide picture.
    network->get<Text>()->align = Text::Align::Left;

    GameObject* closeButton =
        Place::sprite(w, "AdCloseButton", root, kCloseAt, "images/ad_close", {0.9f, 0.9f}, kOrder + 4);
    Collider::box(*closeButton, {0.9f, 0.9f});
    closeButton->add<UiButton>([self] {
        if (auto* s = self.get()) s->close();
    });
    // With a delay the button exists but is inactive, and update() switches it on once shownFor
    // reaches the delay.
    closeButton->setActive(look.closeAfterSeconds <= 0);

    if (look.video) {
        Place::sprite(w, "AdTimer", root, kCountdownAt, "images/ad_timer", {0.9f, 0.9f}, kOrder + 3);
        Place::text(w, "AdCountdown", root, kCountdownAt + Vec2{0, -0.02f},
                    std::to_string(int(std::ceil(look.videoSeconds))), 0.45f, Color{255, 255, 255, 255}, kOrder + 4);
        root->add<AudioSource>(AudioClip::load(kTune), true);
    }
}

void LocalAdScreen::update(float dt) {
    if (closed) return;
    shownFor += dt;
    GameObject* root = gameObject();
    for (GameObject* child : root->children()) {
        if (child->name == "AdCloseButton" && !child->activeSelf() && shownFor >= look.closeAfterSeconds)
            child->setActive(true);
        // Comes after the close button's test, because that one also applies to interstitials and
        // to a video that has ended. Once ended, the creative and countdown stay as the last frame
        // left them.
        if (!look.video || videoEnded) continue;
        if (child->name == "AdCreative") {
            // The video's creative bobs and breathes while it plays.
            float t = float(shownFor);
            // Sways up to 0.25 sideways and 0.18 up and down around the place build() gave it,
            // while the scale runs from 0.975 to 1.025. The three rates differ, so the motions
            // drift out of step.
            child->setWorldPosition({0.25f * std::sin(t * 2.1f), -0.1f + 0.18f * std::sin(t * 3.3f)});
            float s = 1.0f + 0.025f * std::sin(t * 4.4f);
            child->scale = {s, s};
        }
        if (child->name == "AdCountdown")
            if (auto* t = child->get<Text>())
                t->text = std::to_string(std::max(0, int(std::ceil(look.videoSeconds - shownFor))));
    }
    // Tested after the loop, so the frame that reaches the end still writes "0" to the countdown.
    // Before that it rounds up: 1.3 seconds into a 5-second video it reads 4.
    if (look.video && !videoEnded && shownFor >= look.videoSeconds) {
        // Set before the callback, so the end is reported once.
        videoEnded = true;
        if (auto* tune = root->get<AudioSource>()) tune->stop();
        if (onEnded_) onEnded_();
    }
}

void LocalAdScreen::onDestroy() {
    // Gives back only a picture that lives in the store; any other name in look.creative is left
    // alone.
    if (PictureStore::isStoreName(look.creative)) world().pictures().release(look.creative);
}

// The flag is set first, so a second press, or a close() from inside the callback, returns at
// once. onClosed_ is read after destroy(), so this relies on the component staying alive until
// close() returns.
void LocalAdScreen::close() {
    if (closed) return;
    closed = true;
    // Only a video has a source here; for an interstitial the lookup finds none.
    if (auto* tune = gameObject()->get<AudioSource>()) tune->stop();
    world().destroy(gameObject());
    auto done = std::move(onClosed_);
    if (done) done();
}

void LocalAdScreen::dump(nlohmann::json& out) const {
    out = {{"creative", look.creative},
           {"video", look.video},
           {"shownFor", shownFor},
           {"closeAfterSeconds", look.closeAfterSeconds},
           {"videoEnded", videoEnded}};
}
