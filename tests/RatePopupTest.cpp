// The star rating prompt: opened from the settings menu, five stars, and where its rate button leads.
#include <gtest/gtest.h>

#include "ParentArea.h"
#include "engine/ui/Sprite.h"

namespace {
// The stars as drawn, "*" for a chosen one and "." for an empty one.
std::string starsShown(ParentArea& s) {
    // Only the full star image counts as chosen, and any other image is drawn as ".". Two chosen
    // stars give "**...".
    std::string out;
    for (auto& star : s.rate().stars) out += star->get<Sprite>()->image == "images/star_full" ? '*' : '.';
    return out;
}

// Goes the way a player does. A press returns the name of what it reached, so a covered or missing
// button fails here. A failed ASSERT leaves only this helper, not the test that called it.
void openPrompt(ParentArea& s) {
    ASSERT_EQ(s.press("SettingsButton"), "SettingsButton");
    ASSERT_EQ(s.press("StarsButton"), "StarsButton");
    ASSERT_TRUE(s.rate().RateUsPanel->activeInHierarchy());
}
}  // namespace

TEST(RatePrompt, OpensOnlyFromTheSettingsMenu) {
    ParentArea s;
    // Five seconds without a touch, to show that the prompt does not open by itself.
    s.advance(5);
    EXPECT_FALSE(s.rate().RateUsPanel->activeSelf());
    for (auto& m : s.messages()) EXPECT_NE(m.type, "RATEUSPOPUP");
    openPrompt(s);
    EXPECT_EQ(starsShown(s), ".....");
    EXPECT_EQ(s.press("ContactUsButton"), "(nothing)");  // the menu beneath waits
}

TEST(RatePrompt, OpeningClosesAnOpenGate) {
    ParentArea s;
    s.request("PRIVACY");
    // Drops the messages from opening the gate, so the count below covers only the prompt's
    // request and the order to hide the gate that follows it.
    s.drain();
    s.world().bus().send(nullptr, "RATEUSPOPUP", 0);
    EXPECT_TRUE(s.rate().RateUsPanel->activeSelf());
    EXPECT_FALSE(s.gateShown());
    auto sent = s.messages();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].type, "PARENTGATEHIDE");
}

TEST(RatePrompt, AStarFillsItselfAndThoseBeforeIt) {
    struct Case {
        std::vector<int> presses;
        const char* shown;
        int rateNum;
    };
    const Case cases[] = {
        {{0}, "*....", 0},    {{4}, "*****", 4},     {{4, 2}, "***..", 2},
        {{2, 7}, "***..", 7}, {{3, -1}, "****.", -1},
    };
    for (const auto& c : cases) {
        ParentArea s;
        openPrompt(s);
        // Called directly with indexes that start at 0. An index outside the five stars leaves the
        // drawing alone but is still stored: after 2 and then 7, three stars stay filled and
        // rateNum is 7.
        for (int i : c.presses) s.rate().goRateStar(i);
        EXPECT_EQ(starsShown(s), c.shown) << c.presses.size() << " presses, last " << c.presses.back();
        EXPECT_EQ(s.rate().rateNum, c.rateNum);
    }
}

// The switch lies between the third and the fourth star: RateStar3 is index 2 and leads to the
// mail, RateStar4 is index 3 and leads to the store. No star at all counts as few.
TEST(RatePrompt, FewStarsLeadToTheMailAndManyToTheStoreThroughTheGate) {
    struct Case {
        const char* star;  // the star pressed last, or null for none
        const char* destination;
        bool mail;
    };
    const Case cases[] = {
        {nullptr, "CONTACTUS", true},      {"RateStar1", "CONTACTUS", true}, {"RateStar3", "CONTACTUS", true},
        {"RateStar4", "RATING", false},    {"RateStar5", "RATING", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star ? c.star : "no star");
        ParentArea s;
        openPrompt(s);
        if (c.star) {
            EXPECT_EQ(s.press(c.star), c.star);
        }
        // Clears what opening the prompt and pressing the star sent, so the first message below
        // comes from the submit button.
        s.drain();
        s.press("RateSubmitButton");
        auto sent = s.messages();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0].type, "PARENTGATE");
        EXPECT_EQ(std::get<std::string>(sent[0].data), c.destination);
        EXPECT_TRUE(s.gateShown());
        // No link opens before the gate is passed. The keys pressed next pass it, and only then
        // does the one expected link appear.
        EXPECT_TRUE(s.links().empty());
        for (const char* key : {"GateKey1", "GateKey9", "GateKey8", "GateKey0", "GateSubmitButton"}) s.press(key);
        std::string store = s.menu().storePage + Platform::identifier();
        EXPECT_EQ(s.links(), std::vector<std::string>{c.mail ? s.menu().supportMailLink() : store});
        EXPECT_TRUE(s.rate().RateUsPanel->activeSelf());  // it stays for another go
    }
}

TEST(RatePrompt, AnOutOfRangeStarSendsNothing) {
    ParentArea s;
    openPrompt(s);
    // Stores 7 as the rating, which belongs to neither the mail nor the store, so the rate button
    // has nowhere to lead.
    s.rate().goRateStar(7);
    s.drain();
    s.rate().RateBtn();
    EXPECT_TRUE(s.messages().empty());
}

TEST(RatePrompt, ClosingKeepsTheStarsForNextTime) {
    ParentArea s;
    openPrompt(s);
    s.press("RateStar2");
    s.press("RateCloseButton");
    EXPECT_FALSE(s.rate().RateUsPanel->activeSelf());
    EXPECT_TRUE(s.menu().setting->activeInHierarchy());  // back in the menu
    s.press("StarsButton");
    // The second star has index 1, so both the two filled stars and the stored 1 must survive
    // closing and opening again.
    EXPECT_EQ(starsShown(s), "**...");
    EXPECT_EQ(s.rate().rateNum, 1);
}
