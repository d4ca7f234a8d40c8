// The parent gate: which years of birth let a request through, what each destination answers,
// and the pop-up's keys, close button and switches.
#include <gtest/gtest.h>

#include "ParentArea.h"
#include "engine/ui/Text.h"
#include "engine/core/Tweens.h"

namespace {
// Counts one type and passes over the rest, for places where other messages may stand in the same
// list.
int sentOf(const std::vector<Bus::Sent>& sent, const std::string& type) {
    int n = 0;
    for (auto& m : sent) n += m.type == type;
    return n;
}
}  // namespace

// The clock stands at 23 December 2026, so the adult years are 1926 to 2008.
TEST(ParentGate, OnlyAFourCharacterYearInTheAdultRangePasses) {
    struct Case {
        const char* entry;
        bool passes;
        bool outOfRange;  // passes the form check, fails on the range
    };
    // The entry "-123" has four characters and reads as a number, so it passes the form check and
    // fails on the range, as 1925 does. "01980" would be a good year by value but is one character
    // too long.
    const Case cases[] = {
        {"1926", true, false},  {"2008", true, false},    {"1980", true, false},
        {"1925", false, true},  {"2009", false, true},    {"-123", false, true},
        {"198", false, false},  {"19800", false, false},  {"01980", false, false},
        {"19a0", false, false}, {"abcd", false, false},   {"", false, false},
    };
    ParentArea s;
    // Both limits follow from the clock's year: 2026 - 100 = 1926 and 2026 - 18 = 2008. The limits
    // themselves are accepted.
    EXPECT_EQ(s.gate().oldestYear, 1926);
    EXPECT_EQ(s.gate().validYear, 2008);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("entry \"") + c.entry + "\"");
        // Every case asks again, because the gate has closed by the end of the previous one,
        // whether the entry was right or wrong.
        s.request("PRIVACY");
        ASSERT_TRUE(s.gateShown());
        // The request is itself a recorded message. Dropping it here leaves only what the entry
        // causes, so a single message can be expected below.
        s.drain();
        s.enterYear(c.entry);
        auto sent = s.messages();
        auto logs = s.logs();
        if (c.passes) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].type, "PARENTGATERETURN");
            EXPECT_EQ(std::get<std::string>(sent[0].data), "privacy");
            EXPECT_FALSE(s.gateShown());
            EXPECT_EQ(s.yearField().text, "");
            EXPECT_EQ(countOf(logs, "shake"), 0);
            continue;
        }
        EXPECT_EQ(sentOf(sent, "PARENTGATERETURN"), 0);
        EXPECT_EQ(sentOf(sent, "OnShakeParent"), 1);
        EXPECT_EQ(countOf(logs, "shake"), 1);
        EXPECT_EQ(countOf(logs, "Year Entered Wrong"), c.outOfRange ? 1 : 0);
        // It shakes with a word for the grown-up, then closes; the parent has to ask again.
        s.advance(0.4);
        // The close is bracketed in time: the pop-up is still up 0.4 seconds after the wrong entry
        // and gone by 0.6.
        EXPECT_TRUE(s.gateShown());
        EXPECT_TRUE(s.object("GateWrongYear")->activeInHierarchy());
        EXPECT_EQ(s.object("GateWrongYear")->get<Text>()->text, "Please ask a grown-up to enter their year of birth");
        EXPECT_FALSE(s.object("GatePrompt")->activeInHierarchy()) << "in the prompt's place";
        s.advance(0.2);
        EXPECT_FALSE(s.gateShown());
        // The late check matters because the closing happens after the shake; that step must not
        // send the answer either.
        EXPECT_EQ(sentOf(s.messages(), "PARENTGATERETURN"), 0);
    }
}

TEST(ParentGate, TheAdultYearsMoveWithTheCalendar) {
    struct Case {
        int64_t now;
        int year;
        bool passes;
    };
    // Only the calendar year counts, not the day. One second after the first three cases the range
    // moves from 1926-2008 to 1927-2009, so 2009 starts to pass and 1926 stops. In 2028 the newest
    // year is 2010, and in 2041 the oldest is 1941, which shuts out 1940.
    const Case cases[] = {
        {ticksAt(2026, 12, 31, 23, 59, 59), 2008, true},  {ticksAt(2026, 12, 31, 23, 59, 59), 2009, false},
        {ticksAt(2026, 12, 31, 23, 59, 59), 1926, true},  {ticksAt(2027, 1, 1), 2009, true},
        {ticksAt(2027, 1, 1), 1926, false},               {ticksAt(2027, 1, 1), 1927, true},
        {ticksAt(2028, 2, 29, 12), 2010, true},           {ticksAt(2028, 2, 29, 12), 2011, false},
        {ticksAt(2041, 6, 1), 2023, true},                {ticksAt(2041, 6, 1), 1940, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("year " + std::to_string(c.year) + " at ticks " + std::to_string(c.now));
        // The clock is given when the scene is built, so each case needs a scene of its own.
        ParentArea s(c.now);
        s.request("PRIVACY");
        s.drain();
        s.enterYear(std::to_string(c.year));
        EXPECT_EQ(sentOf(s.messages(), "PARENTGATERETURN"), c.passes ? 1 : 0);
    }
}

TEST(ParentGate, APopUpLeftOpenOverNewYearsNightTakesTheNewYearsRange) {
    // Two seconds before midnight the newest accepted year is 2008. Three seconds later it is
    // 2027, and 2009 has to pass although the pop-up was opened under the old range.
    ParentArea s(ticksAt(2026, 12, 31, 23, 59, 58));
    s.request("PRIVACY");
    s.advance(3);  // the clock moves on with the game's time
    s.drain();
    s.enterYear("2009");
    EXPECT_EQ(sentOf(s.messages(), "PARENTGATERETURN"), 1);
}

TEST(ParentGate, EachDestinationGetsItsAnswerAndLogLine) {
    // One row for each destination: the key asked for, then the message and log line expected once
    // a good year is entered. The data is compared only in rows that name a message.
    struct Case {
        const char* key;
        const char* message;  // null: nothing is sent
        Value data;
        const char* logLine;  // null: no line
    };
    const Case cases[] = {
        {"HMSITE", "PARENTGATERETURN", std::string("hmsite"), nullptr},
        {"RATING", "PARENTGATERETURN", std::string("rateme"), "opening rating"},
        {"PRIVACY", "PARENTGATERETURN", std::string("privacy"), "opening privacy"},
        {"LIKEUS", "PARENTGATERETURN", std::string("likeus"), "opening likeus"},
        {"CONTACTUS", "PARENTGATERETURN", std::string("contactus"), "opening contactus"},
        {"MOREGAMES", "PARENTGATERETURN", std::string("moregames"), "opening moregames"},
        {"CROSSPROMO", "OnGoToLink", 0, nullptr},
        {"rating", nullptr, 0, nullptr},  // keys match exactly
        {"NOWHERE", nullptr, 0, nullptr},
    };
    ParentArea s;
    // The settings menu would open links for some answers; only the gate's side is looked at here.
    s.menu().gameObject()->setActive(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        s.request(c.key);
        EXPECT_TRUE(s.gateShown());  // an unknown key is asked for all the same
        EXPECT_EQ(s.gate().goingTo, c.key);
        s.drain();
        s.enterYear("1980");
        EXPECT_FALSE(s.gateShown());
        auto sent = s.messages();
        if (!c.message) {
            EXPECT_TRUE(sent.empty());
        } else {
            // Exactly one message is allowed, so a destination that answered in two ways would
            // fail here.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].type, c.message);
            // The comparison covers the kind of value as well as its content: CROSSPROMO must
            // carry the integer 0, and a text "0" would not match.
            EXPECT_EQ(sent[0].data, c.data);
        }
        auto logs = s.logs();
        EXPECT_EQ(logs, c.logLine ? std::vector<std::string>{c.logLine} : std::vector<std::string>{});
    }
}

TEST(ParentGate, ASecondRequestWhileOpenReplacesTheFirst) {
    ParentArea s;
    s.request("PRIVACY");
    // The half-typed year must not carry over to the second request: the field is emptied and four
    // digits can be entered afresh.
    s.yearField().type("19");
    s.request("LIKEUS");
    EXPECT_TRUE(s.gateShown());
    EXPECT_EQ(s.yearField().text, "");
    EXPECT_EQ(s.gate().goingTo, "LIKEUS");
    s.drain();
    s.enterYear("1980");
    // The whole list is compared, so the single link also shows that the first request is gone and
    // not merely waiting behind the second.
    EXPECT_EQ(s.links(), std::vector<std::string>{s.menu().likeUsLink});
}

TEST(ParentGate, WithThisBuildsSwitchOffARequestPassesAtOnce) {
    ParentArea s;
    // The desktop build follows the Android switch; the iOS one does not touch it.
    s.gate().IOSParentGate = false;
    s.request("PRIVACY");
    EXPECT_TRUE(s.gateShown());
    // The gate is closed before the switch is changed, so that the last check, that no pop-up
    // shows, speaks of the second request alone.
    s.gate().closeTapped();

    s.gate().AndroidParentGate = false;
    s.drain();
    s.request("PRIVACY");
    // Delivered inside the request: the answer and the link are there when the send returns.
    auto sent = s.messages();
    // Nothing is drained between the request and this reading, so the request itself is the first
    // of the two messages and the gate's answer the second.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].type, "PARENTGATERETURN");
    EXPECT_EQ(std::get<std::string>(sent[1].data), "privacy");
    EXPECT_EQ(s.links(), std::vector<std::string>{s.menu().privacyLink});
    EXPECT_FALSE(s.gateShown());
}

TEST(ParentGate, TheCloseButtonClicksAndDropsTheRequest) {
    ParentArea s;
    s.request("RATING");
    // A year that would pass is left in the field, so the test shows that closing throws the
    // request away even when the entry is good.
    s.yearField().type("1980");
    s.drain();
    EXPECT_EQ(s.press("GateCloseButton"), "GateCloseButton");
    EXPECT_FALSE(s.gateShown());
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"ParentGate:audio/fx/pop"});
    // A second is longer than the delayed close after a wrong entry takes, so an answer sent late
    // would show up here.
    s.advance(1);
    EXPECT_TRUE(s.messages().empty());
    EXPECT_TRUE(s.links().empty());
}

TEST(ParentGate, OnScreenKeysEnterTheYearWithNoKeyboard) {
    ParentArea s;
    s.request("PRIVACY");
    // The fifth key finds the field full and changes nothing. After the delete key and the 7 the
    // year is 1987, which is in range, so submitting opens the link.
    for (const char* key : {"GateKey1", "GateKey9", "GateKey8", "GateKey0", "GateKey5"}) s.press(key);
    EXPECT_EQ(s.yearField().text, "1980");  // four characters at most
    s.press("GateKeyDelete");
    EXPECT_EQ(s.yearField().text, "198");
    s.press("GateKey7");
    s.drain();
    EXPECT_EQ(s.press("GateSubmitButton"), "GateSubmitButton");
    EXPECT_FALSE(s.gateShown());
    EXPECT_EQ(s.links(), std::vector<std::string>{s.menu().privacyLink});
}

TEST(ParentGate, TypedDigitsGoToTheYearAndEnterSubmits) {
    ParentArea s;
    s.request("PRIVACY");
    InputField* focused = InputField::focusedField(&s.world());
    ASSERT_EQ(focused, &s.yearField());  // no tap needed before typing
    // The letter is dropped as it is typed and takes up none of the four places, so the last digit
    // still fits.
    focused->type("19x80");
    EXPECT_EQ(focused->text, "1980");
    focused->submit();
    EXPECT_EQ(s.links(), std::vector<std::string>{s.menu().privacyLink});
    EXPECT_EQ(InputField::focusedField(&s.world()), nullptr);  // the hidden field takes no more keys
}

TEST(ParentGate, WhileOpenNothingBeneathTakesATouch) {
    ParentArea s;
    s.request("PRIVACY");
    for (const char* beneath : {"Level5", "SettingsButton"}) {
        SCOPED_TRACE(beneath);
        // The touch must reach no object at all, neither the button aimed at nor another one under
        // the pop-up.
        EXPECT_EQ(s.press(beneath), "(nothing)");
    }
    // The wait gives a level start time to show: had the tap reached the level button, the scene
    // could have changed by now.
    s.advance(3);
    EXPECT_EQ(s.world().sceneName(), "LevelScreen");
    EXPECT_FALSE(s.menu().setting->activeSelf());
}

TEST(ParentGate, HideClosesThePopUp) {
    ParentArea s;
    s.request("PRIVACY");
    s.world().bus().send(nullptr, "PARENTGATEHIDE", 0);
    EXPECT_FALSE(s.gateShown());
}

TEST(ParentGate, WrongEntriesInQuickSuccessionLeaveThePopUpWhereItWas) {
    ParentArea s;
    GameObject* panel = s.gate().popUpPanel.get();
    // The resting place is noted before any shake, as the panel's position during one is not a
    // reliable reference.
    const Vec2 rest = panel->position;
    s.request("PRIVACY");
    s.enterYear("12");
    s.advance(0.2);
    // The second shake begins while the panel may be off its place. If it took that position as
    // the one to return to, the panel would end up shifted, which the comparison with the noted
    // place would catch.
    s.enterYear("34");  // mid-shake
    s.advance(0.2);
    EXPECT_TRUE(s.gateShown());
    // This makes 0.6 seconds since the second entry, the time by which a wrong entry has closed
    // the pop-up.
    s.advance(0.4);
    EXPECT_FALSE(s.gateShown());
    EXPECT_EQ(panel->position, rest);

    // A new request during a shake is not closed by the shake of the old one.
    s.request("PRIVACY");
    s.enterYear("12");
    s.advance(0.2);
    s.request("LIKEUS");
    // The panel is back in place as soon as the request returns, with no time passed: the new
    // request ends the old shake instead of letting it run out.
    EXPECT_EQ(panel->position, rest);
    EXPECT_FALSE(s.object("GateWrongYear")->activeInHierarchy()) << "a new request starts with the prompt";
    EXPECT_TRUE(s.object("GatePrompt")->activeInHierarchy());
    // The old shake would have closed the pop-up by 0.6 seconds after the wrong entry. Waiting
    // well past that shows that its close was cancelled too.
    s.advance(1);
    EXPECT_TRUE(s.gateShown());
}
