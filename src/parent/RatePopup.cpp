/*
 * Shows the star panel when Msg::RateUsPopup arrives and remembers the choice in rateNum.
 * goRateStar() redraws the stars, and RateBtn() turns the stored choice into a request to the
 * parent gate.
 */
#include "parent/RatePopup.h"

#include <nlohmann/json.hpp>

#include "app/Messages.h"
#include "engine/ui/Sprite.h"
#include "engine/core/World.h"

void RatePopup::awake() {
    if (auto* panel = RateUsPanel.get()) panel->setActive(false);
}

void RatePopup::onEnable() {
    world().bus().add(Msg::RateUsPopup, Bus::handler<&RatePopup::OnShowRatePopup>(this));
}

void RatePopup::onDisable() {
    world().bus().remove(Msg::RateUsPopup, Bus::handler<&RatePopup::OnShowRatePopup>(this));
}

// The stars keep what was chosen last time.
void RatePopup::OnShowRatePopup(const Value&) {
    if (auto* panel = RateUsPanel.get()) panel->setActive(true);
    world().bus().send(this, Msg::ParentGateHide, 0);
}

void RatePopup::goRateStar(int numStar) {
    if (numStar >= 0 && numStar < int(stars.size())) {
        // With numStar 2, stars 0, 1 and 2 are filled and 3 and 4 emptied.
        for (int i = 0; i < int(stars.size()); ++i)
            if (auto* sprite = stars[i] ? stars[i]->get<Sprite>() : nullptr) sprite->image = i <= numStar ? fillStar : emptyStar;
    }
    rateNum = numStar;
}

void RatePopup::RateBtn() {
    // rateNum counts from 0, so 0 to 2 are one to three stars, and 3 and 4 are four and five.
    if (rateNum >= 0 && rateNum <= 2)
        world().bus().send(this, Msg::ParentGate, std::string("CONTACTUS"));
    else if (rateNum == 3 || rateNum == 4)
        world().bus().send(this, Msg::ParentGate, std::string("RATING"));
}

void RatePopup::hideRatePopup() {
    if (auto* panel = RateUsPanel.get()) panel->setActive(false);
}

void RatePopup::dump(nlohmann::json& out) const {
    out = {{"rateNum", rateNum}, {"shown", RateUsPanel && RateUsPanel->activeSelf()}};
}
