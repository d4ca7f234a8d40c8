// What a finger can reach: only what is drawn, and nothing beneath an open pop-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Collider.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"

namespace {
GameObject* touchArea(World& w, const std::string& name, int order, GameObject* parent = nullptr) {
    GameObject* o = w.create(name, parent);
    o->add<Sprite>("images/button", Vec2{2, 2}, order);
    Collider::box(*o, {2, 2});
    return o;
}

std::string hitName(World& w, Vec2 at = {0, 0}) {
    GameObject* o = w.hitTest(at);
    return o ? o->name : "nothing";
}
}  // namespace

// Each case hides the top button ("top", order 5, under a group "panel") in one way; the touch
// must fall through to the button drawn beneath it.
TEST(TouchLayers, WhatIsNotDrawnOrNotInteractableTakesNoTouch) {
    struct Case {
        const char* what;
        std::function<void(GameObject& panel, GameObject& top)> hide;
    };
    const Case cases[] = {
        {"group faded out", [](GameObject& p, GameObject&) { p.get<AlphaGroup>()->alpha = 0; }},
        {"group not interactable", [](GameObject& p, GameObject&) { p.get<AlphaGroup>()->interactable = false; }},
        {"sprite hidden", [](GameObject&, GameObject& t) { t.get<Sprite>()->visible = false; }},
        {"object inactive", [](GameObject&, GameObject& t) { t.setActive(false); }},
        {"panel inactive", [](GameObject& p, GameObject&) { p.setActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        touchArea(w, "beneath", 1);
        GameObject* panel = w.create("panel");
        panel->add<AlphaGroup>(1.0f);
        GameObject* top = touchArea(w, "top", 5, panel);
        EXPECT_EQ(hitName(w), "top");
        EXPECT_TRUE(w.touchable(*top));
        c.hide(*panel, *top);
        EXPECT_EQ(hitName(w), "beneath");
        EXPECT_FALSE(w.touchable(*top));
    }
}

TEST(TouchLayers, AHalfFadedGroupAndAHiddenLabelBesideASpriteStillTakeTouches) {
    World w;
    GameObject* panel = w.create("panel");
    panel->add<AlphaGroup>(0.4f);
    GameObject* b = touchArea(w, "button", 5, panel);
    b->add<Text>()->visible = false;  // the sprite is what is touched
    EXPECT_EQ(hitName(w), "button");
}

TEST(TouchLayers, AnOpenModalLayerBlocksEverythingBeneathItEvenWhereItDrawsNothing) {
    World w;
    GameObject* game = touchArea(w, "AnswerButton", 50);
    GameObject* far = touchArea(w, "FarButton", 50);
    far->position = {6, 0};
    GameObject* popup = w.create("Popup");
    popup->add<ModalLayer>();
    GameObject* submit = touchArea(w, "Submit", 10, popup);

    EXPECT_EQ(hitName(w), "Submit");         // inside the pop-up, though drawn below the game
    EXPECT_EQ(hitName(w, {6, 0}), "nothing");  // outside it: swallowed, not passed to the game
    EXPECT_EQ(w.pointerDown({6, 0}), nullptr);
    w.pointerUp({6, 0});
    EXPECT_FALSE(w.touchable(*game));
    EXPECT_TRUE(w.touchable(*submit));

    popup->setActive(false);
    EXPECT_EQ(hitName(w), "AnswerButton");
    EXPECT_EQ(hitName(w, {6, 0}), "FarButton");
    w.destroy(popup);
    popup->setActive(true);  // gone from the world at once, whatever its flag says
    EXPECT_EQ(hitName(w), "AnswerButton");
}

TEST(TouchLayers, OfTwoModalLayersTheHigherOrderThenTheNewerTakesTouches) {
    World w;
    GameObject* gate = w.create("Gate");
    gate->add<ModalLayer>(10);
    touchArea(w, "GateKey", 1, gate);
    GameObject* panel = w.create("Panel");  // newer, but a lower order
    panel->add<ModalLayer>(5);
    GameObject* panelButton = touchArea(w, "PanelButton", 1, panel);
    panelButton->position = {6, 0};
    EXPECT_EQ(hitName(w), "GateKey");
    EXPECT_EQ(hitName(w, {6, 0}), "nothing");

    GameObject* ad = w.create("Ad");  // newest, same order as the gate
    ad->add<ModalLayer>(10);
    touchArea(w, "AdClose", 1, ad)->position = {-6, 0};
    EXPECT_EQ(hitName(w), "nothing");
    EXPECT_EQ(hitName(w, {-6, 0}), "AdClose");
}

TEST(TouchLayers, ANonInteractableButtonIsHitButDoesNotClick) {
    World w;
    touchArea(w, "beneath", 1);
    GameObject* o = touchArea(w, "button", 5);
    int clicks = 0;
    auto* b = o->add<UiButton>([&] { ++clicks; });
    b->interactable = false;
    EXPECT_EQ(w.pointerDown({0, 0}), o);  // it still covers what is beneath it
    w.pointerUp({0, 0});
    EXPECT_EQ(clicks, 0);
    b->interactable = true;
    w.pointerDown({0, 0});
    w.pointerUp({0, 0});
    EXPECT_EQ(clicks, 1);
}
