// A link that cannot be opened: the system's opener watched for its failure, and the line the
// grown-up sees for it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "ParentArea.h"
#include "app/PublisherSettings.h"
#include "engine/ui/Text.h"
#include "engine/sdl/SystemLinkOpener.h"
#include "parent/LinkNotice.h"

namespace {
// The opener of the platform for as long as it lives, then none again.
struct OpenerFor {
    explicit OpenerFor(Platform::LinkOpener opener) { Platform::setLinkOpener(std::move(opener)); }
    ~OpenerFor() { Platform::setLinkOpener(nullptr); }
};

bool noticeShown(ParentArea& s) { return s.object("LinkNoticeBand")->activeInHierarchy(); }
}  // namespace

TEST(LinkFailure, ALinkTheDeviceCannotOpenIsSaidToTheGrownUpAndLoggedWithItsReason) {
    ParentArea s;
    s.gate().AndroidParentGate = false;
    OpenerFor failing([](const std::string&, std::string& reason) {
        reason = "no browser here";
        return false;
    });
    s.advance(0.1);
    EXPECT_FALSE(noticeShown(s));
    s.press("SettingsButton");
    s.press("PrivacyButton");
    s.advance(GameApp::kFrame);
    EXPECT_TRUE(noticeShown(s));
    EXPECT_EQ(s.component<Text>("LinkNoticeText")->text, "This device could not open the link");
    EXPECT_EQ(countOf(s.logs(), "could not open link " + PublisherSettings::active().privacyUrl + ": no browser here"), 1);
    s.advance(3.9);
    EXPECT_TRUE(noticeShown(s));
    s.advance(0.2);
    EXPECT_FALSE(noticeShown(s)) << "gone after a few seconds";

    // One that fails later (the helper program exits with an error) says the same.
    OpenerFor later([](const std::string&, std::string&) { return true; });
    s.press("ContactUsButton");
    s.advance(0.5);
    EXPECT_FALSE(noticeShown(s));
    Platform::linkFailed("mailto:x", "the mail program exited with status 1");
    s.advance(GameApp::kFrame);
    EXPECT_TRUE(noticeShown(s));

    // A link refused by the check is no link opened either.
    s.advance(5);
    Platform::openUrl("javascript:alert(1)");
    s.advance(GameApp::kFrame);
    EXPECT_TRUE(noticeShown(s));
}

namespace {
// A stand-in for xdg-open: a script in a folder of its own, found through PATH as the real one is.
struct FakeOpener {
    explicit FakeOpener(const std::string& body) {
        dir = freshDataDir();
        std::ofstream(dir + "/xdg-open") << "#!/bin/sh\n" << body << "\n";
        std::filesystem::permissions(dir + "/xdg-open", std::filesystem::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
    }
    ~FakeOpener() { ::setenv("PATH", oldPath.c_str(), 1); }
    std::string dir, oldPath;
};

// Polls until every helper has ended (a few seconds at most).
void waitForHelpers(SystemLinkOpener& links) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (links.running() > 0 && std::chrono::steady_clock::now() < giveUp) {
        links.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
}  // namespace

TEST(LinkFailure, TheSystemsOpenerIsWatchedAndGetsTheLinkAsOneArgument) {
    struct Case {
        const char* script;
        bool fails;
        const char* reason;
    };
    const Case cases[] = {
        {"echo \"$#:$1\" > \"$(dirname \"$0\")/got\"; exit 0", false, ""},
        {"exit 3", true, "xdg-open exited with status 3"},  // no program for the link
        {"kill -9 $$", true, "xdg-open was stopped by signal 9"},
    };
    const std::string link = "mailto:help@brightowl.example?subject=a%20b&body=x; touch /tmp/owl-injected";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeOpener fake(c.script);
        Log::setEcho(false);
        Log::take();
        Platform::takeFailedLinks();
        SystemLinkOpener links;
        std::string reason;
        EXPECT_TRUE(links.open(link, reason));
        waitForHelpers(links);
        EXPECT_EQ(links.running(), 0u);
        auto lines = Log::take();
        Log::setEcho(true);
        EXPECT_EQ(Platform::takeFailedLinks(), c.fails ? 1 : 0);
        if (c.fails) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0], "could not open link " + link + ": " + c.reason);
        } else {
            EXPECT_TRUE(lines.empty());
            std::ifstream got(fake.dir + "/got");
            std::string text;
            std::getline(got, text);
            EXPECT_EQ(text, "1:" + link) << "one argument, read by no shell";
        }
    }
    EXPECT_FALSE(std::filesystem::exists("/tmp/owl-injected"));

    // No opener on the system at all: said at once.
    SystemLinkOpener none("brightowl-no-such-opener");
    std::string reason;
    EXPECT_FALSE(none.open(link, reason));
    EXPECT_NE(reason.find("brightowl-no-such-opener could not be started"), std::string::npos) << reason;
}
