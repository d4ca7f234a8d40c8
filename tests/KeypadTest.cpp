// The keypad both keypad games share: its keys, the screen, the digit limit and reading it.
#include <gtest/gtest.h>

#include <functional>

#include "NumberScene.h"
#include "games/numbers/Multiplication.h"
#include "games/numbers/NextNumberGame.h"
#include "engine/core/Key.h"
#include "quiz/CalculatorScript.h"

namespace {
// Runs the same checks on the two games that use the keypad, each case in a new scene. The table's
// setup functions return the shared KeypadGame base, so most of the test code need not know which
// game it is driving. Input arrives by taps on the keys, by the keyboard, or in one place by a
// direct call, and all of it ends up on the same screen text. Typing only changes that text; Enter
// has it judged, which shows in the owl's state and the sounds heard.
struct Case {
    const char* name;
    const char* key;  // CalculatorScript.currenctgame
    Vec2 screenText;
    std::function<KeypadGame*(NumberScene&)> setup;
};
// The games differ here in the name their keys carry and in where the screen's text stands.
const Case kCases[] = {
    {"Multiplication", "multiplication", {5.3f, 1.45f}, [](NumberScene& s) { return s.setup<Multiplication>(); }},
    {"NextNumberGame", "nextnumbergame", {3.64f, 1.45f}, [](NumberScene& s) { return s.setup<NextNumberGame>(); }},
};

// Gives null both when the key is gone and when it has no script, so a test can assert on the
// result.
CalculatorScript* script(const Ref<GameObject>& key) { return key.get() ? key.get()->get<CalculatorScript>() : nullptr; }
}  // namespace

TEST(Keypad, TenKeysClearEnterAndTheScreenStandWhereTheyBelong) {
    // Listed in the order of calbtn: 1 to 9 in rows of three, then 0 in the middle of the bottom
    // row, between Clear and Enter.
    const Vec2 keyAt[10] = {{4.0f, 0.25f},  {5.3f, 0.25f},  {6.6f, 0.25f},  {4.0f, -1.0f},  {5.3f, -1.0f},
                            {6.6f, -1.0f},  {4.0f, -2.25f}, {5.3f, -2.25f}, {6.6f, -2.25f}, {5.3f, -3.5f}};
    const char* shows[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (const Case& c : kCases) {
        NumberScene s;
        KeypadGame* g = c.setup(s);
        GameObject* group = s.find("groupObject");
        for (int k = 0; k < 10; ++k) {
            GameObject* key = g->calbtn[size_t(k)].get();
            ASSERT_TRUE(key) << c.name << k;
            EXPECT_EQ(key->worldPosition(), keyAt[k]) << c.name << k;
            EXPECT_EQ(key->parent(), group);
            EXPECT_EQ(s.label(g->calbtntext[size_t(k)]), shows[k]);
            EXPECT_EQ(s.text(g->calbtntext[size_t(k)])->color, g->calbtnColor);
            ASSERT_TRUE(script(g->calbtn[size_t(k)]));
            EXPECT_EQ(script(g->calbtn[size_t(k)])->calBtn, "num");
            // Index 0 is the key 1, index 8 the key 9, and index 9 wraps round to 0.
            EXPECT_EQ(script(g->calbtn[size_t(k)])->btnNumber, (k + 1) % 10);
            EXPECT_EQ(script(g->calbtn[size_t(k)])->currenctgame, c.key);
        }
        EXPECT_EQ(g->calClearBtn->worldPosition(), (Vec2{4.0f, -3.5f}));
        EXPECT_EQ(g->calEnterBtn->worldPosition(), (Vec2{6.6f, -3.5f}));
        EXPECT_EQ(script(g->calClearBtn)->calBtn, "clear");
        EXPECT_EQ(script(g->calEnterBtn)->calBtn, "enter");
        EXPECT_EQ(script(g->calEnterBtn)->currenctgame, c.key);
        EXPECT_EQ(g->calNumScreen->worldPosition(), (Vec2{5.3f, 1.45f}));
        EXPECT_EQ(g->calNumScreentext->worldPosition(), c.screenText);
        EXPECT_EQ(g->screenText(), "0");
        EXPECT_EQ(s.text(g->calNumScreentext)->color, g->CalScreenColor);
    }
}

TEST(Keypad, DigitsAppendUpToEightAndTheScreenReadsAsADecimalNumber) {
    for (const Case& c : kCases) {
        NumberScene s;
        KeypadGame* g = c.setup(s);
        s.type(g, "012");
        // The 0 shown at first gives way to the first digit typed, otherwise this would read
        // "0012". A typed leading zero stays on the screen but adds nothing to the number.
        EXPECT_EQ(g->screenText(), "012") << c.name;
        EXPECT_EQ(g->typedNumber(), 12);
        s.type(g, "34567");
        // Three digits and five more make eight, which is the limit; the leading zero takes up one
        // of the places.
        EXPECT_EQ(g->screenText(), "01234567");
        s.type(g, "8");  // a ninth digit
        EXPECT_EQ(g->screenText(), "01234567");
        EXPECT_EQ(g->numLimit, 8);
        EXPECT_EQ(g->typedNumber(), 1234567);
        s.tap(g->calClearBtn.get());
        EXPECT_EQ(g->screenText(), "0");
        // Clear must reset the count along with the text, or the eight digits typed next would be
        // refused.
        EXPECT_EQ(g->numLimit, 0);
        s.type(g, "98765432");
        EXPECT_EQ(g->typedNumber(), 98765432);
        // Only digits reach the screen, however a key was set up.
        s.tap(g->calClearBtn.get());
        // 12 and -1 lie outside 0 to 9, so the screen and its 0 must stay as they are.
        g->addTapNum(12);
        g->addTapNum(-1);
        EXPECT_EQ(g->screenText(), "0");
        EXPECT_EQ(s.owl(), "Idle") << "typing judges nothing";
    }
}

TEST(Keypad, EnterAfterAClearingReadsZeroWhichIsWrong) {
    for (const Case& c : kCases) {
        // An untouched keypad and one cleared after typing must be judged alike, as 0.
        for (bool typedFirst : {false, true}) {
            NumberScene s;
            KeypadGame* g = c.setup(s);
            if (typedFirst) {
                s.type(g, "77");
                s.tap(g->calClearBtn.get());
            }
            s.settle();
            s.tap(g->calEnterBtn.get());
            EXPECT_EQ(s.owl(), "No") << c.name;
            EXPECT_TRUE(s.heard({kWrong})) << c.name;
            EXPECT_EQ(g->screenText(), "0");
            EXPECT_TRUE(s.collidable(g->calEnterBtn.get())) << "the question goes on";
        }
    }
}

TEST(Keypad, TheKeyboardsDigitsBackspaceAndEnterPressTheOnScreenKeys) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        NumberScene s;
        KeypadGame* g = c.setup(s);
        // keyDown tells whether anything took the key, so each digit must be accepted as well as
        // shown.
        for (int d : {0, 1, 2, 9}) EXPECT_TRUE(s.world().keyDown(digitKey(d)));
        EXPECT_EQ(g->screenText(), "0129");
        EXPECT_TRUE(s.world().keyDown(Key::Backspace));  // Clear
        EXPECT_EQ(g->screenText(), "0");
        s.settle();
        EXPECT_TRUE(s.world().keyDown(Key::Enter));  // 0 is never right
        EXPECT_TRUE(s.heard({kWrong}));
        EXPECT_EQ(s.owl(), "No");

        // The right answer typed on the keyboard, as a tap would give it.
        std::string right;
        // Just one of the two casts succeeds; the other gives null and leaves the string alone.
        if (auto* n = dynamic_cast<NextNumberGame*>(g)) right = std::to_string(n->numList[3]);
        if (auto* m = dynamic_cast<Multiplication*>(g)) right = std::to_string(m->answerNum[0]);
        // The wrong Enter left 0 on the screen, so these digits start a new number without a
        // Clear.
        for (char ch : right) s.world().keyDown(digitKey(ch - '0'));
        s.settle();
        EXPECT_TRUE(s.world().keyDown(Key::Enter));
        EXPECT_TRUE(s.heard({kCorrect}));

        // A key no tap could press (the keypad locked once answered) is not pressed.
        if (auto* n = dynamic_cast<NextNumberGame*>(g)) {
            // Confirms the keypad is locked first; otherwise the refused keys below would prove
            // nothing about the lock.
            ASSERT_FALSE(s.collidable(n->calEnterBtn.get()));
            const std::string shown = g->screenText();
            EXPECT_FALSE(s.world().keyDown(Key::Digit5));
            EXPECT_FALSE(s.world().keyDown(Key::Backspace));
            EXPECT_EQ(g->screenText(), shown);
        }
    }
    // No keypad up: nothing takes the keys.
    NumberScene none;
    EXPECT_FALSE(none.world().keyDown(Key::Digit1));
    EXPECT_FALSE(none.world().keyDown(Key::Enter));
}
