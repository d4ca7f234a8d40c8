// Typed entry: what a field accepts, focus by pressing, the Text that shows it, and the driver's
// keys into it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "driver/Driver.h"
#include "engine/ui/Collider.h"
#include "engine/ui/InputField.h"
#include "engine/core/Log.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"

using nlohmann::json;

namespace {
// Checks typed entry at three levels: text put straight into a field, focus given by pointer
// presses, and text commands sent through the driver to a running app. The field filters what it
// is given, reports changes and submissions through callbacks, and has its content shown by a Text
// on the same object. The tests record those callbacks, so they check how often a field reports as
// well as what it says. Focus is looked up per world, and the driver's typing goes to whichever
// field holds it.
constexpr double kFrame = 1.0 / 60.0;

// Makes a field that can be pressed and seen: the collider gives the pointer something to hit and
// the Text shows the content. Fields placed 3 units apart do not overlap. The ink colour is set
// before the field is added, and the display test expects it back once there is something typed.
InputField* makeField(World& w, const std::string& name, Vec2 at) {
    World::BuildScope scope(w);
    GameObject* o = w.create(name);
    o->position = at;
    Collider::box(*o, {2, 1});
    o->add<Text>()->color = {10, 20, 30, 255};
    auto* field = o->add<InputField>();
    field->placeholder = "Year";
    return field;
}
}  // namespace

TEST(InputField, TypingKeepsOnlyWhatTheFieldAccepts) {
    struct Case {
        bool digitsOnly;
        int maxLength;
        std::string before, typed, after;
        int changes;
    };
    // A maxLength of 0 means no limit. Characters are taken one by one until the field is full:
    // "1x95" typed after "20" with room for four adds 1, skips x, adds 9 and leaves out 5, giving
    // "2019".
    const Case cases[] = {
        {false, 0, "", "Owl 7", "Owl 7", 1},
        {true, 0, "", "19a8b", "198", 1},
        {true, 4, "", "20190", "2019", 1},
        {true, 4, "20", "1x95", "2019", 1},
        {true, 4, "2019", "5", "2019", 0},  // full: nothing changes, nobody is told
        {true, 0, "", "abc", "", 0},
        {true, 0, "", "\xd9\xa3", "", 0},           // an Arabic-Indic three is no ASCII digit
        {false, 3, "", "h\xc3\xa9llo", "h\xc3\xa9l", 1},  // characters are counted, not bytes
        {false, 0, "", "a\nb\tc\x7f", "abc", 1},   // no control characters
        {false, 0, "", "a\xff" "b\xc3", "ab", 1},  // broken UTF-8 bytes are dropped
        {false, 0, "", "\xed\xa0\x80" "c", "c", 1},  // a lone UTF-16 surrogate is not a character
        {false, 2, "", "\xf0\x9f\xa6\x89\xf0\x9f\xa6\x89\xf0\x9f\xa6\x89", "\xf0\x9f\xa6\x89\xf0\x9f\xa6\x89", 1},
        {false, 0, "x", "", "x", 0},
    };
    for (const Case& c : cases) {
        World w;
        // A bare field, with no Text or Collider beside it: typing must work without them.
        auto* field = w.create("field")->add<InputField>();
        field->digitsOnly = c.digitsOnly;
        field->maxLength = c.maxLength;
        field->text = c.before;
        std::vector<std::string> told;
        field->onChanged = [&](const std::string& t) { told.push_back(t); };
        field->type(c.typed);
        EXPECT_EQ(field->text, c.after) << c.typed;
        // One report for each call that changed something, not for each character: "19a8b" adds
        // three digits and tells once. It must be an ASSERT, since back() below needs a non-empty
        // list.
        ASSERT_EQ(int(told.size()), c.changes) << c.typed;
        if (c.changes) {
            EXPECT_EQ(told.back(), c.after) << c.typed;
        }
    }
}

TEST(InputField, BackspaceRemovesOneWholeCharacter) {
    World w;
    auto* field = w.create("field")->add<InputField>();
    int changes = 0;
    field->onChanged = [&](const std::string&) { ++changes; };
    field->type("a\xc3\xa9\xf0\x9f\xa6\x89");  // a, e acute (2 bytes), owl (4 bytes)
    // Four steps for three characters; the last one finds the field empty. Seven bytes go in three
    // removals of 4, 2 and 1, so the text is valid UTF-8 after each.
    const char* expected[] = {"a\xc3\xa9", "a", "", ""};
    for (const char* e : expected) {
        field->backspace();
        EXPECT_EQ(field->text, e);
    }
    EXPECT_EQ(changes, 4) << "one for typing, three for the characters removed; none for the empty field";
}

TEST(InputField, ClearAndSubmitHandTheTextOn) {
    World w;
    auto* field = w.create("field")->add<InputField>();
    std::vector<std::string> submitted, changed;
    field->onSubmit = [&](const std::string& t) { submitted.push_back(t); };
    field->onChanged = [&](const std::string& t) { changed.push_back(t); };
    field->type("2017");
    field->submit();
    field->clear();
    // The second clear finds nothing to remove and reports no change, while the submit after it
    // still hands on the empty text.
    field->clear();
    field->submit();
    EXPECT_EQ(submitted, (std::vector<std::string>{"2017", ""}));
    EXPECT_EQ(changed, (std::vector<std::string>{"2017", ""}));
}

TEST(InputField, PressingAFieldTakesFocusFromTheOther) {
    World w;
    InputField* year = makeField(w, "Year", {0, 0});
    InputField* month = makeField(w, "Month", {0, 3});
    EXPECT_EQ(InputField::focusedField(&w), nullptr);

    struct Step {
        Vec2 press;
        InputField* focused;
    };
    const Step steps[] = {
        {{0, 0}, year},
        {{0, 3}, month},
        {{9, 9}, month},  // a press on nothing leaves the focus where it was
        {{0, 0}, year},
    };
    for (const Step& s : steps) {
        w.pointerDown(s.press);
        w.pointerUp(s.press);
        w.frame(kFrame);
        EXPECT_EQ(InputField::focusedField(&w), s.focused);
        // Both flags are checked after each press, so gaining focus must also take it from the
        // other field.
        EXPECT_EQ(year->focused, s.focused == year);
        EXPECT_EQ(month->focused, s.focused == month);
    }

    // A hidden or destroyed field takes no keys.
    year->gameObject()->setActive(false);
    // Hiding a field only suspends its focus: once shown again it has it back without a press.
    EXPECT_EQ(InputField::focusedField(&w), nullptr);
    year->gameObject()->setActive(true);
    EXPECT_EQ(InputField::focusedField(&w), year);
    w.destroy(year->gameObject());
    // Asked both before and after a frame, so the answer must not depend on the destroyed object
    // being cleared up first.
    EXPECT_EQ(InputField::focusedField(&w), nullptr);
    w.frame(kFrame);
    EXPECT_EQ(InputField::focusedField(&w), nullptr);
}

TEST(InputField, FocusStaysInItsOwnWorld) {
    World first;
    InputField* a = makeField(first, "A", {0, 0});
    a->focus();
    World second;
    InputField* b = makeField(second, "B", {0, 0});
    // The first world's field has focus, but a lookup in the second world must not find it.
    EXPECT_EQ(InputField::focusedField(&second), nullptr);
    EXPECT_EQ(InputField::focusedField(&first), a);
    b->focus();
    EXPECT_TRUE(a->focused) << "focusing in one world leaves the other alone";
    EXPECT_EQ(InputField::focusedField(&second), b);
}

TEST(InputField, ItsTextShowsWhatWasTypedOrThePlaceholderInGrey) {
    World w;
    InputField* field = makeField(w, "Year", {0, 0});
    Text* shown = field->gameObject()->get<Text>();
    const Color ink{10, 20, 30, 255};

    EXPECT_EQ(shown->text, "Year");
    EXPECT_EQ(shown->color, field->placeholderColor);
    field->type("20");
    // No frame has run since typing, so typing itself must update the Text.
    EXPECT_EQ(shown->text, "20");
    EXPECT_EQ(shown->color, ink);
    field->backspace();
    field->backspace();
    EXPECT_EQ(shown->text, "Year");
    EXPECT_EQ(shown->color, field->placeholderColor);

    field->text = "1999";  // set by a scene, not typed
    // Assigning the text directly bypasses type(), so the Text catches up on the next frame.
    w.frame(kFrame);
    EXPECT_EQ(shown->text, "1999");
    EXPECT_EQ(shown->color, ink);

    json state;
    field->dump(state);
    EXPECT_EQ(state, (json{{"text", "1999"}, {"focused", false}, {"maxLength", 0}}));
}

namespace {
// Each run gets its own directory, so saved data cannot leak between runs. mkdtemp overwrites the
// six X characters in place, which is why the pattern is a modifiable string; it gives null on
// failure, and then the pattern itself is returned.
std::string freshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brightowl-field-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : pattern;
}
}  // namespace

TEST(InputField, DriverTypesAndPressesKeysInTheFocusedField) {
    std::string dataDir = freshDataDir();
    Log::setEcho(false);
    {
        // The inner block ends the driver and the app before their data directory is removed
        // below.
        GameApp app({.dataDir = dataDir, .clockTicks = GameApp::kDefaultDriverClock});
        app.start();
        Driver driver(app);
        auto ask = [&](const std::string& line) { return json::parse(driver.handle(line)); };

        // On a pop-up layer of its own, above the level screen's buttons.
        InputField* field = makeField(app.world(), "YearField", {5, 3});
        // Without a layer above the level screen, the tap at 5 3 could land on one of its buttons
        // instead of the field.
        field->gameObject()->add<ModalLayer>(1000);
        field->digitsOnly = true;
        field->maxLength = 4;
        std::vector<std::string> submitted;
        field->onSubmit = [&](const std::string& t) { submitted.push_back(t); };

        struct Step {
            const char* line;
            json answer;
            const char* textAfter;
        };
        const json ok = {{"ok", true}};
        const json noField = {{"error", "no input field"}};
        // The steps build on each other. Everything after "type " is typed, spaces included, so
        // "20x1 9" loses the x and the space and leaves 2019. Typing into a full field still
        // answers ok, and enter leaves the text in place.
        const Step steps[] = {
            {"type 2019", noField, ""},
            {"key enter", {{"taken", false}}, ""},  // no field: the key goes to the game, which has no keypad up
            {"tap 5 3", {{"hit", "YearField"}}, ""},
            {"type 20x1 9", ok, "2019"},
            {"type 7", ok, "2019"},
            {"key backspace", ok, "201"},
            {"type 8", ok, "2018"},
            {"key enter", ok, "2018"},
        };
        for (const Step& s : steps) {
            EXPECT_EQ(ask(s.line), s.answer) << s.line;
            EXPECT_EQ(field->text, s.textAfter) << s.line;
        }
        // Only the last enter counts: the first came before the field had focus.
        EXPECT_EQ(submitted, (std::vector<std::string>{"2018"}));

        json found = ask("find YearField")["object"]["components"];
        EXPECT_EQ(found["InputField"], (json{{"text", "2018"}, {"focused", true}, {"maxLength", 4}}));
        EXPECT_EQ(found["Text"]["text"], "2018");

        // In turn: no text to type, no key named, a key the driver does not know, and a word too
        // many.
        for (const char* bad : {"type", "key", "key escape", "key enter now"})
            EXPECT_TRUE(ask(bad).contains("error")) << bad;
        EXPECT_EQ(field->text, "2018");
    }
    Log::setEcho(true);
    std::error_code ignored;
    // The error_code form does not throw when the removal fails, so a leftover directory cannot
    // fail the test.
    std::filesystem::remove_all(dataDir, ignored);
}
