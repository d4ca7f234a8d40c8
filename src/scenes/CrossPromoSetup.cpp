// The cross-promotion panel over the level screen, and the button that opens it (top left, clear
// of the tiles, the owl and the settings corner).
#include <string>

#include "app/PublisherSettings.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "promo/CanvasCrossPromo.h"
#include "promo/CrossPromoImages.h"
#include "scenes/Look.h"
#include "scenes/Scenes.h"

namespace {
struct Place {
    const char* name;
    Vec2 at, size;
    int order;
    int link = 0;  // the picture number a press passes on; 0 for pictures that are not pressed
};
// The fixed places, in world units on the 17.78 x 10 screen.
const Place kBackground{"PromoBackground", {0, 0}, {17.78f, 10}, 60};
const Place kHeader{"PromoHeader", {0, 4.4f}, {17.78f, 1.2f}, 61};
const Place kClose{"PromoClose", {8.15f, 4.4f}, {1.0f, 1.0f}, 63};
const Place kFeatured{"PromoFeatured", {-2.0f, 2.2f}, {8.4f, 3.0f}, 61, 4};
const Place kDownload{"PromoDownload", {5.2f, 2.2f}, {3.8f, 1.2f}, 62, 5};
const Place kBanner{"PromoBanner", {0, 0.1f}, {17.78f, 0.8f}, 61};
const Place kBannerTitle{"PromoBannerTitle", {0, 0.1f}, {5.0f, 0.6f}, 62};
// The twelve app slots: six across, two rows; each a tile with its icon and name.
constexpr float kAppX0 = -7.0f, kAppDx = 2.8f, kAppY0 = -1.55f, kAppDy = -2.3f;
constexpr Vec2 kTile{2.5f, 2.2f}, kIcon{1.35f, 1.35f};
constexpr float kIconRise = 0.3f, kNameDrop = -0.72f, kNameSize = 0.26f;
constexpr int kPanelLayer = 10;  // the parent gate opens above the panel
const Place kOpenButton{"PromoButton", {-7.9f, 4.15f}, {1.2f, 1.2f}, 20};

GameObject* picture(World& w, const Place& p, GameObject* parent) {
    GameObject* o = w.create(p.name, parent);
    o->setWorldPosition(p.at);
    auto* s = o->add<Sprite>("", p.size, p.order);
    s->visible = false;  // until the panel is filled with its pictures
    return o;
}

void pressable(GameObject* o, Vec2 size, std::function<void()> onClick) {
    Collider::box(*o, size);
    o->add<UiButton>(std::move(onClick));
}
}  // namespace

void Scenes::addCrossPromo(World& w) {
    const auto& publisher = PublisherSettings::active();
    auto* promo = w.create("CrossPromo")->add<CanvasCrossPromo>();
    promo->url = publisher.crossPromoUrl;
    promo->AppID = publisher.appStoreId;

    GameObject* panel = w.create("CrossPromoCanvas");
    panel->add<ModalLayer>(kPanelLayer);
    promo->CrossPromoCanvas = panel;
    promo->Background = picture(w, kBackground, panel);
    promo->Header = picture(w, kHeader, panel);
    promo->MainHeadline = picture(w, kFeatured, panel);
    pressable(promo->MainHeadline.get(), kFeatured.size, [promo] { promo->pressBtnLink(kFeatured.link); });
    promo->MainDownLoadBtn = picture(w, kDownload, panel);
    pressable(promo->MainDownLoadBtn.get(), kDownload.size, [promo] { promo->pressBtnLink(kDownload.link); });
    promo->WhiteLine = picture(w, kBanner, panel);
    promo->WhiteLineText = picture(w, kBannerTitle, panel);
    promo->closebtn = picture(w, kClose, panel);
    pressable(promo->closebtn.get(), kClose.size, [promo] { promo->OnDestroyClose(); });

    for (int i = 0; i < CrossPromo::kAppSlots; ++i) {
        std::string n = std::to_string(i + 1);
        Vec2 at{kAppX0 + kAppDx * float(i % 6), kAppY0 + kAppDy * float(i / 6)};
        int link = 9 + 2 * i;  // the app's own picture number
        GameObject* tile = picture(w, {("PromoApp" + n).c_str(), at, kTile, 61}, panel);
        pressable(tile, kTile, [promo, link] { promo->pressBtnLink(link); });
        promo->Iconbg[size_t(i)] = tile;
        promo->Icon[size_t(i)] = picture(w, {("PromoIcon" + n).c_str(), at + Vec2{0, kIconRise}, kIcon, 62}, tile);
        GameObject* label = w.create("PromoName" + n, tile);
        label->setWorldPosition(at + Vec2{0, kNameDrop});
        auto* t = label->add<Text>();
        t->size = kNameSize;
        t->color = Look::kInk;
        t->bold = true;
        t->wrap = true;
        t->wrapWidth = kTile.x * 0.94f;
        t->order = 63;
        promo->IconName[size_t(i)] = label;
    }

    GameObject* open = w.create(kOpenButton.name);
    open->setWorldPosition(kOpenButton.at);
    open->add<Sprite>("images/promo_button", kOpenButton.size, kOpenButton.order);
    pressable(open, kOpenButton.size, [promo] { promo->startShowing(); });
    promo->btnReady = open;
}
