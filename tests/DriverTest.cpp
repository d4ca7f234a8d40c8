// The automation driver, in process: what each command answers and what it does to the world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "games/choice/ChoiceGame.h"
#include "learning/Learning.h"
#include "app/GameApp.h"
#include "driver/Driver.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Collider.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"

using nlohmann::json;

namespace {
// Where the hand-made probes go; each sits on a pop-up layer of its own, so it is the only thing
// under the pointer whatever the scene lays out there.
constexpr Vec2 kProbeAt{5, 3};

// mkdtemp fills in the six X's inside the buffer it is given and creates the directory under that
// name, so the pattern has to be a writable string and not a literal. When it fails it answers
// null and the path is returned with no directory made.
std::string freshDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brightowl-driver-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : pattern;
}

// Remembers every point it was dragged through.
struct DragProbe : Component {
    COMPONENT_NAME(DragProbe)
    std::vector<Vec2> points;
    // Points are kept in the order they arrive, so the size tells how many moves were delivered
    // and the last entry tells where the pointer ended.
    void onPointerDrag(Vec2 p) override { points.push_back(p); }
};

// Each test gets its own started app, data directory and driver, so nothing a test does to the
// world or on disk reaches the next one. Commands go in through ask(), and their effects are
// checked directly on world().
class DriverTest : public ::testing::Test {
protected:
    // The second argument of the driver stands in for taking screenshots: it notes the path and
    // reports failure for a path that contains "fail", so a test picks the outcome through the
    // file name.
    DriverTest() : app_(options()), driver_(app_, [this](World&, const std::string& path) {
        shots_.push_back(path);
        return path.find("fail") == std::string::npos;
    }) {
        // This is a static setting that outlives the fixture, so the destructor turns it back on.
        // It is switched off before start() so that it already holds while the app starts.
        Log::setEcho(false);
        app_.start();
        // Start-up noise is not what the tests look at.
        Log::take();
        // Taking the opened links, the sent messages and the sounds empties those records, so a
        // test that asks for them sees only what it caused itself.
        Platform::takeOpenedLinks();
        app_.world().bus().takeSent();
        app_.world().takeSounds();
    }
    // The error_code form of remove_all reports a failed removal through its argument. The other
    // form would throw, and an exception leaving a destructor ends the whole test program.
    ~DriverTest() override {
        Log::setEcho(true);
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    // Called from the constructor's initialiser list to build app_, and it also stores the new
    // directory in dataDir_ for the destructor to remove. The clock starts from a constant, so
    // every test begins at the same ticks.
    GameApp::Options options() {
        dataDir_ = freshDataDir();
        GameApp::Options o;
        o.dataDir = dataDir_;
        o.clockTicks = GameApp::kDefaultDriverClock;
        return o;
    }

    // Sends one command and returns the parsed answer. The newline check keeps the rule that an
    // answer is a single line, which a reader of run()'s output depends on; json::parse throws on
    // anything that is not JSON, and that fails the test.
    json ask(const std::string& line) {
        std::string out = driver_.handle(line);
        EXPECT_EQ(out.find('\n'), std::string::npos) << line;
        return json::parse(out);
    }

    World& world() { return app_.world(); }

    // Makes a clickable box on a modal layer of its own. The click handler keeps the pointer it is
    // given, so the counter must live as long as the button can be clicked.
    GameObject* button(const std::string& name, Vec2 at, int* clicks) {
        GameObject* o = world().create(name);
        o->position = at;
        o->add<ModalLayer>(1000);
        Collider::box(*o, {2, 2});
        o->add<UiButton>([clicks] { ++*clicks; });
        return o;
    }

    // Members are built in the order they are declared. dataDir_ has to come before app_, because
    // options() assigns it while app_ is being built, and driver_ comes last because it is
    // constructed from app_.
    std::string dataDir_;
    std::vector<std::string> shots_;
    GameApp app_;
    Driver driver_;
};

// Runs the whole table against one world and compares time, scene and quit flag only at the end,
// so one line that had an effect fails the test even if its own answer was a proper error.
TEST_F(DriverTest, MalformedCommandsAnswerAnErrorAndChangeNothing) {
    struct Case {
        const char* line;
        // Only a part of the error text, so the wording around it can change without breaking the
        // test.
        const char* mentions;
    };
    // Numbers are refused at different stages. 1e400 is beyond what a double can hold and counts
    // as not a number, 1e7 is read and then refused as too long an advance, and 2.5 is a good
    // number but not a level.
    const Case cases[] = {
        {"frobnicate", "unknown command: frobnicate"},
        {"SCENE", "unknown command"},
        {"scene now", "usage: scene"},
        {"advance", "usage: advance SECONDS"},
        {"advance 1 2", "usage: advance SECONDS"},
        {"advance soon", "not a number: soon"},
        {"advance 1.5s", "not a number: 1.5s"},
        {"advance nan", "finite"},
        {"advance inf", "finite"},
        {"advance -INFINITY", "finite"},
        {"advance 1e400", "not a number"},
        // Decimal only: strtod's hexadecimal (0x10 ran 16 s) and its blanks are refused.
        {"advance 0x10", "not a number: 0x10"},
        {"advance 0X1p4", "not a number"},
        {"advance 1e", "not a number"},
        {"advance .", "not a number"},
        {"advance +-1", "not a number"},
        {"level 0x5", "not a number"},
        {"tap 0x1 0", "X is not a number"},
        {"advance -1", "negative"},
        {"advance 1e7", "at most"},
        {"level", "usage: level N"},
        {"level five", "not a number"},
        {"level 2.5", "whole number"},
        {"level 1e300", "whole number"},
        {"tap 1", "usage: tap X Y"},
        {"tap 1 2 3", "usage: tap X Y"},
        {"tap 1 y", "Y is not a number"},
        {"press x 1", "X is not a number"},
        {"release 1", "usage: release X Y"},
        {"tap 1e300 0", "out of range"},
        {"drag 0 0 1", "usage: drag"},
        {"drag 0 0 1 1 0.3 9", "usage: drag"},
        {"drag 0 0 1 1 -1", "negative"},
        {"drag 0 0 1 q", "Y2 is not a number"},
        {"find", "usage: find NAME"},
        {"dump NoSuchThing", "no object named NoSuchThing"},
        {"tapui", "usage: tapui NAME"},
        {"tapui NoSuchThing", "no object named NoSuchThing"},
        {"type hello", "no input field"},
        {"log now", "usage: log"},
        {"screenshot", "usage: screenshot PATH"},
        {"screen 640", "usage: screen"},
        {"screen 1 2 3", "usage: screen"},
        {"screen 0 0", "from 16 to 8192"},
        {"screen 640.5 360", "whole numbers"},
        {"screen 9000 360", "from 16 to 8192"},
        {"quit now", "usage: quit"},
    };
    double before = world().time();
    std::string scene = world().sceneName();
    for (const Case& c : cases) {
        json a = ask(c.line);
        // Has to stop the test here: reading "error" from an answer without it would give null,
        // and turning null into a string throws.
        ASSERT_TRUE(a.contains("error")) << c.line << " -> " << a.dump();
        // A size of one means that "error" is the only key, so a refused command does not also
        // carry part of a normal answer.
        EXPECT_EQ(a.size(), 1u) << c.line;
        EXPECT_NE(a["error"].get<std::string>().find(c.mentions), std::string::npos) << c.line << " -> " << a.dump();
    }
    // Compared exactly, without a tolerance, because a refused command must not run even one
    // frame.
    EXPECT_EQ(world().time(), before);
    EXPECT_EQ(world().sceneName(), scene);
    EXPECT_FALSE(driver_.quitRequested());
}

// The reported time counts from the start and not from the previous command: after 0.5 and then
// 0.25 the answer is start + 0.75. The tolerance allows for rounding when many frame steps are
// added up.
TEST_F(DriverTest, AdvanceRunsWholeFramesAndReportsTimeSinceStart) {
    double start = world().time();
    json a = ask("advance 0.5");
    EXPECT_NEAR(a["time"].get<double>(), start + 0.5, 1e-9);
    // Blanks before, between and after the words do not count as arguments.
    a = ask("  advance   0.25  ");
    EXPECT_NEAR(a["time"].get<double>(), start + 0.75, 1e-9);
    EXPECT_NEAR(world().time(), start + 0.75, 1e-9);
    // Zero seconds is a valid request that only reads the clock, so the two values are equal to
    // the last bit.
    EXPECT_EQ(ask("advance 0")["time"].get<double>(), world().time());
}

// Builds a scaled parent with a scaled, inactive child and checks that find and dump describe the
// child identically, in world units, wherever it is met.
TEST_F(DriverTest, FindAndDumpDescribeObjectsInWorldCoordinates) {
    GameObject* parent = world().create("Probe");
    parent->position = {2, 3};
    parent->scale = {2, 2};
    GameObject* child = world().create("ProbeChild", parent);
    child->position = {1, 1};  // local: (2,3) + (1,1) * 2
    // World scale is the product along the parents: 0.5 * 2 = 1 across and 3 * 2 = 6 up. The
    // position comes out as 2 + 1 * 2 = 4 and 3 + 1 * 2 = 5.
    child->scale = {0.5f, 3};
    child->add<Text>()->text = "hi";
    // Two colliders on one object would share a key in the JSON, so the second is reported as
    // "Collider#2".
    Collider::box(*child, {1, 1});
    Collider::circle(*child, 2);
    child->setActive(false);

    json c = ask("find ProbeChild")["object"];
    ASSERT_TRUE(c.is_object()) << "an inactive object is still found";
    EXPECT_EQ(c["name"], "ProbeChild");
    EXPECT_EQ(c["active"], false);
    EXPECT_FLOAT_EQ(c["x"].get<float>(), 4);
    EXPECT_FLOAT_EQ(c["y"].get<float>(), 5);
    EXPECT_FLOAT_EQ(c["sx"].get<float>(), 1);
    EXPECT_FLOAT_EQ(c["sy"].get<float>(), 6);
    EXPECT_EQ(c["children"], json::array());
    json comps = c["components"];
    EXPECT_EQ(comps.size(), 3u);
    EXPECT_EQ(comps["Text"]["text"], "hi");
    EXPECT_EQ(comps["Collider"]["shape"], "box");
    EXPECT_EQ(comps["Collider#2"]["shape"], "circle");

    json sub = ask("dump Probe");
    ASSERT_EQ(sub["objects"].size(), 1u);
    json p = sub["objects"][0];
    EXPECT_EQ(p["active"], true);
    EXPECT_EQ(p["components"], json::object());
    ASSERT_EQ(p["children"].size(), 1u);
    // Compares the complete description, so a field that find and dump fill in differently shows
    // up here even if no line above names it.
    EXPECT_EQ(p["children"][0], c);

    // The whole tree lists roots only; children appear once, nested.
    int probes = 0, looseChildren = 0;
    json all = ask("dump");
    for (auto& o : all["objects"]) {
        // Adding the comparison counts the matches, since true adds one. A child that was also
        // listed as a root would raise looseChildren.
        probes += o["name"] == "Probe";
        looseChildren += o["name"] == "ProbeChild";
    }
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(looseChildren, 0);

    // No frame runs between this and the lookups, so both the parent and the child below it must
    // be gone from find immediately.
    world().destroy(parent);
    EXPECT_TRUE(ask("find Probe")["object"].is_null()) << "gone from lookups at once";
    EXPECT_TRUE(ask("find ProbeChild")["object"].is_null());
    // An unknown name is a null object for find, while dump answers the same situation with an
    // error.
    EXPECT_TRUE(ask("find Nobody Here")["object"].is_null());
}

// The two panels differ in x, 0 for the spare and 7 for the shown one, so the x in the answer
// tells which of them was found.
TEST_F(DriverTest, FindPrefersTheActiveOneOfSharedNames) {
    GameObject* spare = world().create("Panel");
    spare->setActive(false);
    GameObject* shown = world().create("Panel");
    shown->position = {7, 0};
    EXPECT_FLOAT_EQ(ask("find Panel")["object"]["x"].get<float>(), 7);
    shown->setActive(false);
    EXPECT_FLOAT_EQ(ask("find Panel")["object"]["x"].get<float>(), 0) << "else the oldest";
}

TEST_F(DriverTest, NamesWithSpacesAreWholeArguments) {
    world().create("Big Red Button")->position = {1, 2};
    EXPECT_EQ(ask("find Big Red Button")["object"]["name"], "Big Red Button");
    // A name has to match in full; the first word of a longer name finds nothing.
    EXPECT_TRUE(ask("find Big")["object"].is_null());
}

TEST_F(DriverTest, TextsReadTheNamedTextObjects) {
    const char* names[] = {"TitleText", "InstructionText", "QuestionText"};
    // The scene may have its own, shown or hidden.
    world().forEachObject([&](GameObject& o) {
        for (const char* n : names)
            if (o.name == n) world().destroy(&o);
    });
    // All three keys are present even when no such object exists, and the missing texts read as
    // empty strings.
    json none = {{"title", ""}, {"instruction", ""}, {"question", ""}};
    EXPECT_EQ(ask("texts"), none);

    GameObject* panel = world().create("Title_Question");
    world().create("TitleText", panel)->add<Text>()->text = "Count the owls";
    world().create("QuestionText", panel)->add<Text>()->text = "How many?";
    world().create("InstructionText", panel);  // no Text on it
    json expected = {{"title", "Count the owls"}, {"instruction", ""}, {"question", "How many?"}};
    EXPECT_EQ(ask("texts"), expected);
}

// Hides one line of text in different ways and checks that texts blanks it each time. No frame is
// run in between, so the answer must come from the state at the moment of asking.
TEST_F(DriverTest, TextsAndDumpShowOnlyWhatIsDrawn) {
    const char* names[] = {"TitleText", "InstructionText", "QuestionText"};
    world().forEachObject([&](GameObject& o) {
        for (const char* n : names)
            if (o.name == n) world().destroy(&o);
    });
    GameObject* panel = world().create("Title_Question");
    // The group sits on the parent, not on the text itself, so its cases show that a faded parent
    // hides the text below it. Half faded still counts as shown.
    auto* group = panel->add<AlphaGroup>();
    GameObject* question = world().create("QuestionText", panel);
    Text* line = question->add<Text>();
    line->text = "Which word is a verb?";  // the line of the game before
    GameObject* box = world().create("Box");
    Sprite* sprite = box->add<Sprite>();

    struct Case {
        const char* what;
        std::function<void()> set;
        bool shown;
    };
    const Case cases[] = {
        {"shown", [] {}, true},
        {"text hidden", [&] { line->visible = false; }, false},
        {"group faded out", [&] { group->alpha = 0; }, false},
        {"group half faded", [&] { group->alpha = 0.5f; }, true},
        {"object inactive", [&] { question->setActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Everything is put back before each case, so a case differs from the fully shown state in
        // one thing only.
        line->visible = true;
        group->alpha = 1;
        question->setActive(true);
        c.set();
        EXPECT_EQ(ask("texts")["question"], c.shown ? "Which word is a verb?" : "");
    }

    line->visible = false;
    sprite->visible = false;
    // Unlike texts, find keeps describing a hidden component and marks it with visible false.
    EXPECT_EQ(ask("find QuestionText")["object"]["components"]["Text"]["visible"], false);
    EXPECT_EQ(ask("find Box")["object"]["components"]["Sprite"]["visible"], false);
    sprite->visible = true;
    EXPECT_EQ(ask("find Box")["object"]["components"]["Sprite"]["visible"], true);
}

// For each record, causes something, reads it once, and then expects the second read to be empty,
// because a read takes the entries out.
TEST_F(DriverTest, RecordsAreReportedOnceSinceTheLastCall) {
    struct Case {
        const char* command;
        std::function<void()> cause;
        json expected;
    };
    World& w = world();
    const Case cases[] = {
        {"log", [] { Log::line("probe line"); }, {{"log", json::array({"probe line"})}}},
        {"links", [] { Platform::openUrl("https://example.org/owls"); }, {{"links", json::array({"https://example.org/owls"})}}},
        {"sounds", [&w] { w.recordSound("Owl", "hoot"); }, {{"sounds", json::array({{{"source", "Owl"}, {"clip", "hoot"}}})}}},
        {"messages",
         [&w] {
             // One message for each kind of value: none, whole number, fraction, truth value and
             // string. The empty value becomes null, and 0.5 is exact as a float, so it equals the
             // JSON number without a tolerance.
             w.bus().send(nullptr, "Nothing", Value());
             w.bus().send(nullptr, "Whole", Value(3));
             w.bus().send(nullptr, "Half", Value(0.5f));
             w.bus().send(nullptr, "Yes", Value(true));
             w.bus().send(nullptr, "Word", Value(std::string("owl")));
         },
         {{"messages", json::array({{{"type", "Nothing"}, {"data", nullptr}},
                                    {{"type", "Whole"}, {"data", 3}},
                                    {{"type", "Half"}, {"data", 0.5}},
                                    {{"type", "Yes"}, {"data", true}},
                                    {{"type", "Word"}, {"data", "owl"}}})}}},
    };
    for (const Case& c : cases) {
        c.cause();
        EXPECT_EQ(ask(c.command), c.expected) << c.command;
        // The answer holds one key, so begin() reaches the list without naming it, and the key
        // itself was already compared above.
        json again = ask(c.command);
        ASSERT_TRUE(again.begin()->is_array()) << c.command;
        EXPECT_TRUE(again.begin()->empty()) << c.command << " reported twice: " << again.dump();
    }
}

TEST_F(DriverTest, TapPressesAndReleasesOverTheObjectHit) {
    int clicks = 0;
    button("Probe", kProbeAt, &clicks);

    // Half a unit off the middle in both directions, so the box is what gets hit and not just its
    // centre.
    EXPECT_EQ(ask("tap 5.5 2.5"), json({{"hit", "Probe"}}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world().pressedObject(), nullptr) << "a tap lets go";

    EXPECT_EQ(ask("tap 7.5 -3"), json({{"hit", nullptr}}));
    EXPECT_EQ(clicks, 1);

    // Press and release are separate; release names what was pressed.
    double t = world().time();
    // The click belongs to the release: the count stays at 1 after the press and becomes 2 only
    // when the pointer is let go over the same button.
    EXPECT_EQ(ask("press 5 3")["hit"], "Probe");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(world().time(), t) << "press alone runs no frame";
    EXPECT_EQ(ask("release 5 3")["hit"], "Probe");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ask("release 5 3")["hit"], nullptr) << "nothing is held any more";
}

TEST_F(DriverTest, DragMovesThePointerFrameByFrameToTheEnd) {
    int clicks = 0;
    GameObject* o = button("Probe", kProbeAt, &clicks);
    auto* probe = o->add<DragProbe>();
    ask("advance 0.1");  // lets the probe start

    double t = world().time();
    EXPECT_EQ(ask("drag 5 3 7 3 0.5")["hit"], "Probe");
    EXPECT_NEAR(world().time(), t + 0.5, 1e-9);
    // Half a second gives 30 moves, one for each frame at 60 frames a second. This must stop the
    // test on failure, because the last point is read below.
    ASSERT_EQ(probe->points.size(), 30u);
    // The path runs level from x = 5 to x = 7, so every move must lie further right than the one
    // before; a repeated point would fail.
    for (size_t i = 1; i < probe->points.size(); ++i) EXPECT_GT(probe->points[i].x, probe->points[i - 1].x);
    EXPECT_FLOAT_EQ(probe->points.back().x, 7);
    EXPECT_EQ(clicks, 0) << "released away from the button";
    EXPECT_EQ(world().pressedObject(), nullptr);

    t = world().time();
    // The reverse case: it starts beside the button and ends on it. Nothing was pressed, so
    // nothing is hit, and the click count checked at the end shows that letting go there did not
    // click.
    EXPECT_EQ(ask("drag 7.5 -3 5 3")["hit"], nullptr);
    EXPECT_NEAR(world().time(), t + 0.3, 1e-9) << "0.3 s unless told";

    probe->points.clear();
    // The end at 5.1 is still on the button, so this release does click, and it is the first of
    // the three drags to do so.
    ask("drag 5 3 5.1 3 0");
    EXPECT_EQ(probe->points.size(), 1u) << "even a zero-second drag moves once";
    EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, TapuiClicksTheNamedButton) {
    int clicks = 0;
    button("Probe", kProbeAt, &clicks);
    world().create("Plain");
    EXPECT_EQ(ask("tapui Probe"), json({{"ok", true}}));
    EXPECT_EQ(clicks, 1);
    // An object that exists but has no button gets a different error from a name that does not
    // exist.
    json a = ask("tapui Plain");
    EXPECT_NE(a["error"].get<std::string>().find("no UiButton"), std::string::npos);
}

TEST_F(DriverTest, ScreenshotReportsWhatTheScreenshotterSays) {
    EXPECT_EQ(ask("screenshot /tmp/a picture.png"), json({{"ok", true}}));
    EXPECT_TRUE(ask("screenshot /tmp/fail.png").contains("error"));
    // The failing path is listed too, so the screenshot function was really called and its answer
    // was passed on. The space in the first path also arrives intact.
    EXPECT_EQ(shots_, (std::vector<std::string>{"/tmp/a picture.png", "/tmp/fail.png"}));

    // A second driver on the same app, built without a screenshot function, has to answer with an
    // error.
    Driver blind(app_);
    EXPECT_TRUE(json::parse(blind.handle("screenshot /tmp/x.png")).contains("error"));
}

TEST_F(DriverTest, ScreenSetsTheShapeTheGameIsShownOn) {
    // Without arguments the command only reports. This has to come before the change below,
    // because it checks the size the game starts with.
    EXPECT_EQ(ask("screen"), json({{"width", 1280}, {"height", 720}}));
    EXPECT_EQ(ask("screen 1024 768"), json({{"width", 1024}, {"height", 768}}));
    EXPECT_EQ(world().screenSize(), (Vec2{1024, 768}));
}

TEST_F(DriverTest, RunAnswersEachNonBlankLineUntilQuit) {
    // Six lines but three answers: scene, bogus and quit. The empty line and the one with only
    // blanks and a carriage return are skipped, and the scene after quit is not answered.
    std::istringstream in("scene\n\n   \r\nbogus\r\nquit\nscene\n");
    std::ostringstream out;
    EXPECT_EQ(driver_.run(in, out), 0);
    std::vector<json> lines;
    std::istringstream answers(out.str());
    for (std::string l; std::getline(answers, l);) lines.push_back(json::parse(l));
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_TRUE(lines[0].contains("scene"));
    EXPECT_TRUE(lines[1].contains("error"));
    EXPECT_EQ(lines[2], json({{"ok", true}}));
}

TEST_F(DriverTest, RunEndsCleanlyAtTheEndOfInput) {
    std::istringstream in("scene");  // no newline, no quit
    std::ostringstream out;
    EXPECT_EQ(driver_.run(in, out), 0);
    // The answer is closed with a newline even though the input line was not, so a reader that
    // works line by line still receives it.
    EXPECT_EQ(out.str().back(), '\n');
    EXPECT_FALSE(driver_.quitRequested());
}

TEST_F(DriverTest, JunkLinesAlwaysGetOneJsonObjectBack) {
    // Command names mixed with awkward numbers, quotes, braces, control characters and bytes that
    // are not valid UTF-8, which must not spoil the JSON when an error repeats them.
    const char* pieces[] = {"scene", "advance", "level", "find", "dump", "texts", "tap", "press", "release",
                            "drag", "tapui", "type", "log", "messages", "sounds", "links", "screenshot",
                            "0", "-1", "0.02", "1e999", "nan", "-inf", "0x10", "3", "  ", "\t", "\xff\xfe",
                            "\xc3", "\"", "{", "}", "\\", "%s", "TitleText", "\x01", "\x7f", ""};
    // A fixed seed gives the same lines on every run with the same standard library, so a failing
    // line can be met again.
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(1, 6), byte(0, 255), coin(0, 3);
    for (int i = 0; i < 2000; ++i) {
        std::string line;
        for (int k = count(rng); k > 0; --k) {
            // About one part in four is a single random byte, which may be a newline or a zero.
            // The rest come from the list, so that many lines begin with a real command.
            if (coin(rng) == 0)
                line += static_cast<char>(byte(rng));
            else
                line += pieces[pick(rng)];
            line += ' ';
        }
        std::string out = driver_.handle(line);
        ASSERT_EQ(out.find('\n'), std::string::npos) << line;
        // Parsing with exceptions turned off gives a discarded value for bad JSON, so the
        // assertion can print the line that caused it. This is why ask() is not used here.
        json a = json::parse(out, nullptr, false);
        ASSERT_FALSE(a.is_discarded()) << line << " -> " << out;
        ASSERT_TRUE(a.is_object() && !a.empty()) << line << " -> " << out;
    }
}
}  // namespace

TEST_F(DriverTest, RecordAndProfilesShowWhatTheLearningRecordHolds) {
    ASSERT_EQ(ask("level 9").value("ok", false), true);  // a multiple-choice family
    ask("advance 3");
    auto* game = dynamic_cast<ChoiceGame*>(findQuizGame(world(), "PeriodicTable"));
    ASSERT_NE(game, nullptr);
    ask("advance 1");
    // The slot after the right one is certainly wrong, and the remainder wraps it round: with four
    // buttons and the answer in slot 3 it picks slot 0.
    game->wrongPick((game->answerSlot + 1) % game->settings().buttonCount());
    game->correctPick(game->answerSlot);

    json all = ask("record");
    ASSERT_EQ(all["answers"].size(), 2u);
    EXPECT_EQ(all["answers"][0]["right"], false);
    EXPECT_EQ(all["answers"][1]["right"], true);
    // The right pick was the second attempt at the same question, so it is recorded with two
    // tries, after the wrong pick that has an entry of its own.
    EXPECT_EQ(all["answers"][1]["tries"], 2);
    EXPECT_EQ(all["answers"][1]["game"], "PeriodicTable");
    EXPECT_EQ(all["answers"][1]["item"], game->content()[size_t(game->questionRow)][0]);
    EXPECT_EQ(ask("record 1")["answers"].size(), 1u);
    // A count keeps the newest entries: record 1 returns the second of the two answers and not the
    // first.
    EXPECT_EQ(ask("record 1")["answers"][0], all["answers"][1]);
    EXPECT_TRUE(ask("record 0")["answers"].empty());
    EXPECT_TRUE(ask("record -1").contains("error"));
    EXPECT_TRUE(ask("record 1 2").contains("error"));

    json profiles = ask("profiles");
    ASSERT_EQ(profiles["profiles"].size(), 1u);
    EXPECT_EQ(profiles["current"], profiles["profiles"][0]["id"]);
    EXPECT_EQ(ask("profile 7")["error"], "no profile 7");
    const int second = Learning::of(world()).addProfile("Zoe", "fox");
    // Ids are handed out by addProfile, so the command is built from the returned value and not
    // from a guessed number.
    EXPECT_EQ(ask("profile " + std::to_string(second))["current"], second);
    EXPECT_TRUE(ask("record")["answers"].empty());  // the second child has answered nothing yet
}

TEST_F(DriverTest, PracticeShowsTheModeTheStepsAndTheItemsDue) {
    json free = ask("practice");
    EXPECT_EQ(free["mode"], "Free play");
    EXPECT_TRUE(free["games"].empty());
    EXPECT_EQ(ask("practice on")["mode"], "Practice");
    EXPECT_TRUE(ask("practice maybe").contains("error"));
    // The mode is kept with the profile, so the profile list shows the change as well.
    EXPECT_EQ(ask("profiles")["profiles"][0]["practice"], true);

    ASSERT_EQ(ask("level 9").value("ok", false), true);
    ask("advance 3");
    auto* game = dynamic_cast<ChoiceGame*>(findQuizGame(world(), "PeriodicTable"));
    ASSERT_NE(game, nullptr);
    // A miss followed by the right answer still leaves the item due, which is what the list below
    // checks.
    game->wrongPick((game->answerSlot + 1) % game->settings().buttonCount());
    game->correctPick(game->answerSlot);
    json shown = ask("practice");
    EXPECT_EQ(shown["games"]["PeriodicTable"]["due"], json::array({game->content()[size_t(game->questionRow)][0]}));
    EXPECT_EQ(shown["games"]["PeriodicTable"]["step"], 1);
    EXPECT_EQ(ask("practice off")["mode"], "Free play");
}
