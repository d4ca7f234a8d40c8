// The settings menu: its panels, the music switch, and every way out through the parent gate.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ParentArea.h"
#include "app/MusicManager.h"
#include "app/PublisherSettings.h"
#include "app/TouchChangeScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace {
// Neither the lookup nor the component is checked here, so the name must belong to an object that
// carries a Text.
std::string textOf(ParentArea& s, const std::string& name) { return s.object(name)->get<Text>()->text; }

// The menu's buttons that leave the app, and the publisher's address each should open.
struct LinkCase {
    // The object's name as press() takes it; it also labels the failure trace of its round.
    const char* button;
    // A function rather than a ready string: the publisher's settings are read when the test runs,
    // not while statics are being built, and the support mail depends on the menu it is given.
    std::string (*expected)(const SettingController&);
};
const PublisherSettings& publisher() { return PublisherSettings::active(); }
// The app id in the first row is written out, so the test pins the id itself instead of repeating
// whatever Platform reports.
const LinkCase kLinkButtons[] = {
    {"RateUsButton", [](const SettingController&) { return publisher().storePageUrl + "com.brightowl.learning"; }},
    {"PrivacyButton", [](const SettingController&) { return publisher().privacyUrl; }},
    {"LikeUsButton", [](const SettingController&) { return publisher().likeUsUrl; }},
    {"MoreGamesButton", [](const SettingController&) { return publisher().moreGamesUrl; }},
    {"OurAppsButton", [](const SettingController&) { return publisher().ourAppsUrl; }},
    {"ContactUsButton", [](const SettingController& m) { return m.supportMailLink(); }},
};

// An ASSERT in here leaves only this helper and marks the test as failed; the calling test runs
// on. press() answers with the object that took the touch, so the first check also shows that
// nothing covers the button.
void openMenu(ParentArea& s) {
    ASSERT_EQ(s.press("SettingsButton"), "SettingsButton");
    ASSERT_TRUE(s.menu().setting->activeInHierarchy());
}
}  // namespace

TEST(SettingsMenu, StartsClosedWithTheGamesTitleAndTheMusicAsItIs) {
    ParentArea s;
    EXPECT_FALSE(s.menu().setting->activeSelf());
    EXPECT_FALSE(s.menu().info->activeSelf());
    EXPECT_EQ(textOf(s, "SettingsTitle"), "Bright Owl");
    EXPECT_EQ(textOf(s, "MusicText"), "On");  // the first start plays the music
    // The menu takes its title and app id from the platform, which is why later tests can compare
    // links against Platform's values.
    EXPECT_EQ(s.menu().gameTitle, Platform::productName());
    EXPECT_EQ(s.menu().rateAppIdGplay, Platform::identifier());
}

TEST(SettingsMenu, PanelsOpenCloseAndShowTheCreditsWithAClickEach) {
    ParentArea s;
    openMenu(s);
    EXPECT_EQ(s.press("Level5"), "(nothing)");  // the tiles beneath take no touch
    EXPECT_EQ(s.press("CreditsButton"), "CreditsButton");
    // The credits take the place of the settings panel instead of lying over it, so exactly one of
    // the two is active until the back button swaps them again.
    EXPECT_FALSE(s.menu().setting->activeSelf());
    EXPECT_TRUE(s.menu().info->activeSelf());
    s.press("CreditsBackButton");
    EXPECT_TRUE(s.menu().setting->activeSelf());
    EXPECT_FALSE(s.menu().info->activeSelf());
    s.press("SettingsCloseButton");
    EXPECT_FALSE(s.menu().setting->activeSelf());
    EXPECT_FALSE(s.menu().info->activeSelf());
    // Four presses land on a button here: settings, credits, back and close. The one on Level5
    // reaches nothing, so four clicks are the least that must be heard; the bound leaves room for
    // more.
    int pops = 0;
    for (auto& sound : s.sounds()) pops += sound == "ButtonSound:audio/fx/pop";
    EXPECT_GE(pops, 4);
    // Waiting three seconds would bring out a scene change that one of the presses had set off
    // with a delay.
    s.advance(3);
    EXPECT_EQ(s.world().sceneName(), "LevelScreen");
}

TEST(SettingsMenu, TheMusicButtonSwitchesTheMusicAndRemembersIt) {
    ParentArea s;
    auto* music = s.object("MusicManager");
    auto* source = music->get<AudioSource>();
    openMenu(s);
    // Without music playing at this point, the check for silence after the press would prove
    // nothing.
    ASSERT_TRUE(source->isPlaying());

    // Copied while the label reads On, since the press recolours that same Text; the second press
    // must bring back exactly this colour.
    const Color on = s.object("MusicText")->get<Text>()->color;
    s.press("MusicButton");
    // The saved number runs opposite to the two flags: 1 stands for music off, while musicStatus
    // and musicToggle are false then. The second press must save 0 and set both flags to true.
    EXPECT_EQ(SaveStore::loadInt("music"), 1);
    EXPECT_EQ(textOf(s, "MusicText"), "Off");
    EXPECT_NE(s.object("MusicText")->get<Text>()->color, on) << "Off in a colour of its own";
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(music->get<MusicManager>()->musicStatus);
    EXPECT_FALSE(s.menu().musicToggle);

    s.press("MusicButton");
    EXPECT_EQ(SaveStore::loadInt("music"), 0);
    EXPECT_EQ(textOf(s, "MusicText"), "On");
    EXPECT_EQ(s.object("MusicText")->get<Text>()->color, on);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(music->get<MusicManager>()->musicStatus);
    EXPECT_TRUE(s.menu().musicToggle);
}

TEST(SettingsMenu, MusicSwitchedOffShowsOffAtTheNextStart) {
    // Both runs share this directory, so the choice can travel from one to the other through the
    // saved data.
    std::string dir = freshDataDir();
    {
        // The block ends the first app before the second is built, as a real restart would. The
        // button's name goes straight to BtnTapped, so the menu need not be opened.
        GameApp first({dir, GameScene::kSomeTicks});
        first.start();
        first.world().findComponent<SettingController>()->BtnTapped("music");
    }
    GameApp next({dir, GameScene::kSomeTicks});
    next.start();
    auto* menu = next.world().findComponent<SettingController>();
    // The label and the flag are checked apart: a menu that only redrew its text would still
    // switch the wrong way at the next press.
    EXPECT_EQ(menu->musicText->get<Text>()->text, "Off");
    EXPECT_FALSE(menu->musicToggle);
}

TEST(SettingsMenu, EveryWayOutOpensItsLinkOnlyAfterTheGate) {
    ParentArea s;
    for (const auto& c : kLinkButtons) {
        SCOPED_TRACE(c.button);
        // Opened anew in each round, because the round ends by closing the menu.
        openMenu(s);
        // Throws away what opening the menu and the round before have recorded, so the checks
        // below for one link and one log line count this button alone.
        s.drain();
        EXPECT_EQ(s.press(c.button), c.button);
        EXPECT_TRUE(s.gateShown());
        // Checked between the press and the answer: a link opened here would mean the gate is
        // shown but holds nothing back.
        EXPECT_TRUE(s.links().empty());
        // The gate asks for a year; 1980 is one it accepts, and submitting it is what releases the
        // waiting link.
        s.yearField().type("1980");
        s.yearField().submit();
        // Comparing the whole list, not just its last entry, also catches a link that opens twice.
        EXPECT_EQ(s.links(), std::vector<std::string>{c.expected(s.menu())});
        EXPECT_EQ(countOf(s.logs(), "fired PGreturn"), 1);
        s.press("SettingsCloseButton");
    }
}

TEST(SettingsMenu, WithTheGateSwitchedOffEachWayOutOpensAtOnce) {
    ParentArea s;
    s.gate().AndroidParentGate = false;
    // Opened once for the whole loop: with no gate in between, the menu has to stay up after a
    // link so that the next button can be pressed.
    openMenu(s);
    for (const auto& c : kLinkButtons) {
        SCOPED_TRACE(c.button);
        s.press(c.button);
        EXPECT_FALSE(s.gateShown());
        // There is no drain between rounds, so this relies on links() handing over its list and
        // starting afresh. Otherwise the second round would see two links.
        EXPECT_EQ(s.links(), std::vector<std::string>{c.expected(s.menu())});
    }
}

namespace {
// What a mail program makes of a mailto link, field by field: Python's urllib.parse splits and
// decodes it, and its email package reads the address and a message built from the fields.
// Answers "to", "subject" and "body" (as JSON), or null when python3 is not here.
nlohmann::json readByAMailProgram(const std::string& link) {
    // The link goes to the script in a file, not on the command line, where the shell would act on
    // its & and ? characters.
    const std::string dir = freshDataDir();
    // The unnamed stream is destroyed at the end of the statement, which writes out and closes the
    // file before Python opens it. The script below is written the same way.
    std::ofstream(dir + "/link.txt") << link;
    // The script is strict on purpose: a raw non-ASCII byte fails the ascii read, and a malformed
    // field makes parse_qs raise. "parsed address" is true only if the decoded path is a bare
    // address with nothing around it.
    std::ofstream(dir + "/read.py") << R"(import email, email.policy, email.utils, json, sys, urllib.parse
link = open(sys.argv[1], encoding="ascii").read()
parts = urllib.parse.urlsplit(link)
assert parts.scheme == "mailto", parts
fields = urllib.parse.parse_qs(parts.query, keep_blank_values=True, strict_parsing=True)
to = urllib.parse.unquote(parts.path)
name, address = email.utils.parseaddr(to)
message = email.message_from_string(
    "To: %s\nSubject: %s\n\n%s" % (address, fields["subject"][0], fields["body"][0]), policy=email.policy.default)
print(json.dumps({"to": message["To"], "subject": message["Subject"], "body": fields["body"][0],
                  "fields": sorted(fields), "parsed address": address == to}))
)";
    std::string out;
    // Python's error output is joined to its normal output, so a traceback ends up in the same
    // string and can be shown as the failure message.
    if (FILE* pipe = popen(("python3 " + dir + "/read.py " + dir + "/link.txt 2>&1").c_str(), "r")) {
        char buffer[4096];
        // fread leaves no terminating zero, so each piece is appended with its length; a count of
        // 0 ends the loop.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        if (pclose(pipe) != 0) ADD_FAILURE() << out;
    }
    // With exceptions turned off, text that is not JSON yields a discarded value. Its is_object()
    // is false, which is what the caller asserts on before it reads a field.
    return nlohmann::json::parse(out, nullptr, false);
}
}  // namespace

TEST(SettingsMenu, TheSupportMailIsOneLinkAMailProgramReadsFieldByField) {
    // The expected text after decoding: ten CRLF pairs between the opening words and the device
    // line, so the link must carry twenty escaped control characters there.
    const std::string body = "Your Message:" + std::string() + [] {
        std::string breaks;
        for (int i = 0; i < 10; ++i) breaks += "\r\n";
        return breaks;
    }() + "Sent from my " + Platform::deviceModel() + " device.";
    struct Case {
        const char* title;
        const char* subject;
    };
    // The second title is full of characters with a meaning in a link: a raw & would end the
    // subject, # would start a fragment and % an escape. The third has a two-byte UTF-8 letter and
    // a plus, which parse_qs would turn into a blank if it stood there unescaped.
    const Case cases[] = {
        {"Bright Owl", "Feedback for Bright Owl Gplay"},  // the product name, with a blank
        {"Owls & Friends? #1 =100%", "Feedback for Owls & Friends? #1 =100% Gplay"},
        {"Caf\xc3\xa9 + Co", "Feedback for Caf\xc3\xa9 + Co Gplay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ParentArea s;
        // Replaces the platform's name after the scene is up; the link is put together when asked
        // for, so it picks up the new title.
        s.menu().gameTitle = c.title;
        const std::string link = s.menu().supportMailLink();
        // rfind with position 0 can match only at the very start, so this is a test for a prefix.
        // It also pins blanks written as %20.
        EXPECT_EQ(link.rfind("mailto:" + publisher().supportMail + "?subject=Feedback%20for%20", 0), 0u) << link;
        EXPECT_EQ(link.find_first_of(" +\r\n"), std::string::npos) << "no raw blank, plus or line break: " << link;
        EXPECT_NE(link.find("%0D%0A%0D%0A"), std::string::npos) << link;
        nlohmann::json read = readByAMailProgram(link);
        ASSERT_TRUE(read.is_object()) << "python3 could not read " << link;
        EXPECT_EQ(read["to"], publisher().supportMail);
        EXPECT_TRUE(read["parsed address"].get<bool>());
        EXPECT_EQ(read["subject"], c.subject);
        EXPECT_EQ(read["body"], body);
        // The script sorts the names, so their order in the link is free, but a third field fails
        // the comparison.
        EXPECT_EQ(read["fields"], nlohmann::json({"body", "subject"}));
    }
}

TEST(SettingsMenu, EscapingWritesBlanksAsPercentTwentyAndKeepsAPlusAPlus) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works byte by byte: the accented letter is the two bytes C3 A9 and becomes %C3%A9,
    // in upper-case hex. Empty text stays empty.
    const Case cases[] = {
        {"a b", "a%20b"}, {"a+b", "a%2Bb"}, {"Q&A=1?", "Q%26A%3D1%3F"}, {"caf\xc3\xa9", "caf%C3%A9"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(SettingController::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST(SettingsMenu, TheStorePageIsThisAppsWhateverTheSceneSaid) {
    World w;
    GameObject* o = w.create("Menu");
    auto* menu = o->add<SettingController>();
    // A foreign id is set before the first frame, as scene data would set it. The link must still
    // end in the platform's own id.
    menu->rateAppIdGplay = "com.someone.else";
    menu->storePage = "https://play.google.com/store/apps/details?id=";
    w.frame(0);
    // The list of opened links belongs to Platform, not to this world, so links left by earlier
    // tests are taken out first.
    Platform::takeOpenedLinks();
    // This world has no gate; the answer it would give after a pass is handed in directly.
    menu->OnParentGateReturn(std::string("rateme"));
    EXPECT_EQ(Platform::takeOpenedLinks(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=" + Platform::identifier()});
}

TEST(SettingsMenu, UnknownButtonsAndAnswersOnlyClickAndLog) {
    ParentArea s;
    s.menu().BtnTapped("nothing");
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"ButtonSound:audio/fx/pop"});
    // No message means that the gate was not asked either: an unknown name ends after the click
    // sound.
    EXPECT_TRUE(s.messages().empty());
    s.world().bus().send(nullptr, "PARENTGATERETURN", std::string("nothing"));
    // The log line shows that the answer did reach the menu, so the empty list of links below is
    // the menu's decision and not a lost message.
    EXPECT_EQ(s.logs(), std::vector<std::string>{"fired PGreturn"});
    EXPECT_TRUE(s.links().empty());
}

TEST(SettingsMenu, OnlyAMailsLineBreaksGetPastTheLinkCheck) {
    struct Case {
        const char* link;
        bool allowed;
    };
    // Only the bare \n of the first case passes, and only behind mailto. A carriage return or a
    // tab is refused even in a mail, and the same \n is refused in a web address.
    const Case cases[] = {
        {"mailto:help@brightowl.example?body=Hi\n\nthere", true},
        {"mailto:help@brightowl.example?body=Hi\r\nthere", false},
        {"mailto:help@brightowl.example?body=Hi\tthere", false},
        {"https://brightowl.example/\napps", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::allowedLink(c.link), c.allowed) << c.link;
}

TEST(SettingsMenu, TheMusicStaysOffAfterAGameAndBack) {
    ParentArea s;
    s.menu().BtnTapped("music");
    s.startLevel(6);
    // Calls the home button's own scene change directly, so no touch has to find the button; the
    // short wait lets the change happen.
    s.component<TouchChangeScene>("HomeButton")->changeScene("LevelScreen");
    s.advance(0.2);
    ASSERT_EQ(s.world().sceneName(), "LevelScreen");
    EXPECT_EQ(textOf(s, "MusicText"), "Off");
    // Tells a kept state from a kept label: had the switch gone back to on during the game, this
    // tap would turn the music off instead.
    s.menu().BtnTapped("music");
    EXPECT_TRUE(s.object("MusicManager")->get<AudioSource>()->isPlaying());
    EXPECT_EQ(textOf(s, "MusicText"), "On");
}

// Settings, stars and gate stacked: one close button shows, the topmost pop-up's, and closing it
// brings back the one beneath.
TEST(SettingsMenu, OnlyTheTopmostPopUpShowsItsCloseButton) {
    ParentArea s;
    // Counts a button only if it is active and its picture is drawn, so either way of hiding it
    // will do. The names come out from the lowest pop-up to the topmost.
    auto shownCloses = [&s] {
        std::vector<std::string> out;
        for (const char* name : {"SettingsCloseButton", "RateCloseButton", "GateCloseButton"}) {
            GameObject* b = s.object(name);
            if (b->activeInHierarchy() && b->get<Sprite>()->visible) out.push_back(name);
        }
        return out;
    };
    using Names = std::vector<std::string>;
    openMenu(s);
    // One frame passes before each look at the buttons, so a change among the pop-ups may take
    // that long to show, but no longer.
    s.advance(GameApp::kFrame);
    EXPECT_EQ(shownCloses(), Names{"SettingsCloseButton"});
    s.press("StarsButton");
    s.advance(GameApp::kFrame);
    EXPECT_EQ(shownCloses(), Names{"RateCloseButton"});
    s.press("RateSubmitButton");  // asks the gate for the mail
    s.advance(GameApp::kFrame);
    ASSERT_TRUE(s.gateShown());
    EXPECT_EQ(shownCloses(), Names{"GateCloseButton"});
    // Closing the gate without an answer must lead back to the stars, not to the settings two
    // levels down.
    EXPECT_EQ(s.press("GateCloseButton"), "GateCloseButton");
    s.advance(GameApp::kFrame);
    EXPECT_EQ(shownCloses(), Names{"RateCloseButton"});
    EXPECT_EQ(s.press("RateCloseButton"), "RateCloseButton");
    s.advance(GameApp::kFrame);
    EXPECT_EQ(shownCloses(), Names{"SettingsCloseButton"});
    EXPECT_EQ(s.press("SettingsCloseButton"), "SettingsCloseButton");
    EXPECT_FALSE(s.menu().setting->activeSelf());
}
