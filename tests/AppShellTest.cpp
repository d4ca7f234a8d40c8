#include <gtest/gtest.h>

#include <fstream>

#include "GameScene.h"
#include "app/AudioManager.h"
#include "app/MainAppManager.h"
#include "app/MusicManager.h"
#include "app/TouchChangeScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/storage/SaveStore.h"
#include "engine/core/SingleInstance.h"
#include "engine/storage/StoredSettings.h"

namespace {
// Matches part of an entry, so a clip name alone finds it from whatever source, while
// "ButtonSound:audio/fx/pop" also demands the source.
bool hasSound(const std::vector<std::string>& sounds, const std::string& clip) {
    for (auto& s : sounds)
        if (s.find(clip) != std::string::npos) return true;
    return false;
}

// A data folder prepared before the app starts.
struct PreparedApp {
    // The folder is made with the object, so write() can be used at once; app stays null until
    // start().
    std::string dir = freshDataDir();
    std::unique_ptr<GameApp> app;
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // start() reads it. Call this before start().
    void write(const std::string& file, const std::string& text) { std::ofstream(dir + "/" + file) << text; }
    World& start() {
        Log::setEcho(false);
        app = std::make_unique<GameApp>(GameApp::Options{dir, GameScene::kSomeTicks});
        app->start();
        return app->world();
    }
    // Runs also when an ASSERT leaves the test early, so later tests get their log echo back.
    ~PreparedApp() { Log::setEcho(true); }
};
}  // namespace

TEST(LevelChoice, BarGrowsForTwoAndAHalfSecondsThenTheGameSceneLoads) {
    GameScene s;
    // Reached through the component, because find() does not return objects under the hidden
    // loading scene.
    GameObject* bar = s.world().findComponent<TouchChangeScene>()->loadingBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(s.find("LoadingScene"), nullptr);  // hidden until a level is chosen
    s.app().chooseLevel(5);
    EXPECT_EQ(MainAppManager::Instance(s.world())->levelNumber, 5);
    EXPECT_NE(s.find("LoadingScene"), nullptr);
    EXPECT_EQ(bar->scale.x, 0.0f);
    s.advance(1.0);
    float early = bar->scale.x;
    // Total time is now 2.4 s, just short of the 2.5 s wait, so the level screen must still be
    // there. The next 0.3 s makes 2.7 s and passes it.
    s.advance(1.4);
    EXPECT_GT(early, 0.0f);
    EXPECT_GT(bar->scale.x, early);
    EXPECT_EQ(s.world().sceneName(), "LevelScreen");
    s.advance(0.3);
    EXPECT_EQ(s.world().sceneName(), "InGame");
    EXPECT_NE(s.find("GameManager"), nullptr);
    EXPECT_EQ(MainAppManager::Instance(s.world())->levelNumber, 5);  // carried across the change
}

TEST(LevelChoice, OnlyThePlayAllButtonPops) {
    {
        GameScene s;
        // Reading the sounds empties the record, so those of the start-up cannot be taken for the
        // button's.
        s.sounds();
        s.app().chooseLevel(5);
        EXPECT_FALSE(hasSound(s.sounds(), "audio/fx/pop"));
    }
    GameScene s;
    s.sounds();
    s.app().chooseLevel(0);
    EXPECT_TRUE(hasSound(s.sounds(), "ButtonSound:audio/fx/pop"));
}

TEST(ChangeScene, SendsOneSceneOverBeforeTheLoad) {
    GameScene s;
    s.startLevel(6);
    auto* nav = s.component<TouchChangeScene>("HomeButton");
    ASSERT_NE(nav, nullptr);
    s.clearSent();
    nav->changeScene("LevelScreen");
    ASSERT_EQ(s.sent("OnSceneOver"), 1);
    // back() is the newest message, so this also shows that nothing was sent after OnSceneOver.
    // The value must be a float: std::get throws on another type.
    EXPECT_EQ(std::get<float>(s.world().bus().sentSoFar().back().data), 1.0f);
    EXPECT_EQ(s.world().sceneName(), "InGame");  // not yet loaded when the message went out
    s.advance(0.05);
    EXPECT_EQ(s.world().sceneName(), "LevelScreen");
    EXPECT_EQ(s.sent("OnSceneOver"), 1);
}

TEST(SingleInstances, FirstCopyWinsAcrossAReloadedLevelScreen) {
    GameScene s;
    auto* first = MainAppManager::Instance(s.world());
    auto* music = MusicManager::instance(s.world());
    // A mark to recognise the first copy by: a manager built afresh by the reload would not carry
    // the 9.
    first->levelNumber = 9;
    s.world().loadScene("LevelScreen");
    s.advance(0.05);
    EXPECT_EQ(MainAppManager::Instance(s.world()), first);
    EXPECT_EQ(MainAppManager::Instance(s.world())->levelNumber, 9);
    EXPECT_EQ(MusicManager::instance(s.world()), music);
    // Equal pointers alone would not reveal a surplus object left in the world, so the objects are
    // counted by name.
    int managers = 0;
    s.world().forEachObject([&](GameObject& o) { managers += o.name == "MusicManager"; });
    EXPECT_EQ(managers, 1);
}

TEST(Music, FirstStartSavesZeroAndPlays) {
    PreparedApp p;
    World& w = p.start();
    EXPECT_TRUE(SaveStore::exists("music"));
    // The saved number runs opposite to musicStatus: 0 means the music is on, 1 means it is off.
    EXPECT_EQ(SaveStore::loadInt("music"), 0);
    EXPECT_TRUE(MusicManager::instance(w)->musicStatus);
    EXPECT_TRUE(w.find("MusicManager")->get<AudioSource>()->isPlaying());
}

TEST(Music, SavedOffStaysSilent) {
    PreparedApp p;
    p.write("save.json", R"({"music": 1})");
    World& w = p.start();
    EXPECT_FALSE(MusicManager::instance(w)->musicStatus);
    EXPECT_FALSE(w.find("MusicManager")->get<AudioSource>()->isPlaying());
}

TEST(ButtonSound, SetsoundTwoSilencesAndAbsentBecomesOne) {
    {
        PreparedApp p;
        p.write("settings.json", R"({"Setsound": 2})");
        World& w = p.start();
        // Lets the start-up finish first, so that the sounds emptied next include whatever it
        // played.
        p.app->advance(0.05);
        w.takeSounds();
        AudioManager::playPopButton(w);
        EXPECT_TRUE(w.takeSounds().empty());
        EXPECT_EQ(StoredSettings::getInt("Setsound"), 2);
    }
    {
        PreparedApp p;
        World& w = p.start();
        p.app->advance(0.05);
        // With no stored value the start writes 1, which lets the pop sound through; 2 silences it
        // and is left as it was.
        EXPECT_EQ(StoredSettings::getInt("Setsound"), 1);
        w.takeSounds();
        AudioManager::playPopButton(w);
        EXPECT_EQ(w.takeSounds().size(), 1u);
    }
}

TEST(Settings, DamagedFilesDoNotStopTheGame) {
    PreparedApp p;
    // Two kinds of damage: this text is no JSON at all, and the save file below is an array cut
    // off before its end. Both must end in the values of a first start.
    p.write("settings.json", "\x01garbage{{{");
    p.write("save.json", "[1, 2");
    World& w = p.start();
    p.app->advance(0.1);
    EXPECT_EQ(w.sceneName(), "LevelScreen");
    EXPECT_EQ(SaveStore::loadInt("music"), 0);
    EXPECT_EQ(StoredSettings::getInt("Setsound"), 1);
}

namespace {
class OnlyOne : public Component {
public:
    COMPONENT_NAME(OnlyOne)
    int awakened = 0;
    void awake() override {
        // A refused copy has to return at once, or it would go on setting itself up on an object
        // already marked destroyed.
        if (!SingleInstance<OnlyOne>::claim(this, Keep::WithScene)) return;
        ++awakened;
    }
};
}  // namespace

TEST(SingleInstances, SecondCopyDestroysItsOwnObjectAndEachWorldHasItsOwn) {
    World first, second;
    GameObject* a = first.create("a");
    auto* kept = a->add<OnlyOne>();
    GameObject* b = first.create("b");
    auto* copy = b->add<OnlyOne>();
    EXPECT_EQ(SingleInstance<OnlyOne>::in(first), kept);
    // add() runs awake() at once, so the mark is set without a frame. The object still exists
    // until one runs, which is why copy can be read below.
    EXPECT_TRUE(b->destroyed());
    EXPECT_FALSE(a->destroyed());
    EXPECT_EQ(copy->awakened, 0);  // awake() stopped at the claim
    EXPECT_EQ(SingleInstance<OnlyOne>::in(second), nullptr);

    first.destroy(a);
    // The frame carries out the destruction; after it the place is free and the next copy can
    // claim it.
    first.frame(0.1);
    EXPECT_EQ(SingleInstance<OnlyOne>::in(first), nullptr);  // gone with its object, no clean-up
    auto* next = first.create("c")->add<OnlyOne>();
    EXPECT_EQ(SingleInstance<OnlyOne>::in(first), next);
    EXPECT_EQ(next->awakened, 1);
}
