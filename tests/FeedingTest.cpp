// The pet feeding scene: trays, dragging treats and water onto the pet, the way in and out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "FeedingTestScene.h"
#include "app/Messages.h"
#include "engine/ui/Camera.h"
#include "feeding/HappyEnding.h"

namespace {
// Matches whole "source:clip" strings only. FeedingScene::sounds() hands over the clips started
// since its last call, so a count on it also empties the log: a second count straight after would
// find nothing of the same moment.
int count(const std::vector<std::string>& sounds, const std::string& what) {
    return int(std::count(sounds.begin(), sounds.end(), what));
}

const char* const kTrays[] = {"TreatsBiscuits", "TreatsFruits", "TreatsVeggies"};

// The pet has eaten and the water asks to be used.
void feed(FeedingScene& f) {
    // drop() calls the drag handlers directly, so this works whichever tray is out. The 2.05
    // seconds step just past the two-second wait between the bite and the pet counting as fed.
    f.drop(f.find("Carrot"), f.target());
    f.advance(2.05);
    // A failed ASSERT in a helper leaves only the helper, so the calling test would still run on
    // with a hungry pet.
    ASSERT_TRUE(f.script()->feeded);
}
}  // namespace

TEST(Feeding, StartsHungryWithTheVegetablesOutAndOnlyThemTouchable) {
    FeedingScene f;
    EXPECT_FALSE(f.script()->feeded);
    EXPECT_EQ(f.pet()->state(), "Idle02");
    EXPECT_EQ(f.water()->state(), "waterIdle");
    for (const char* tray : kTrays) {
        SCOPED_TRACE(tray);
        bool out = std::string(tray) == "TreatsVeggies";
        EXPECT_EQ(f.tray(tray)->alpha, out ? 1.0f : 0.0f);
        EXPECT_EQ(f.tray(tray)->interactable, out);
    }
    // The three trays' first treats lie on the same spot: only the one out takes the touch.
    Vec2 spot = f.find("Cookie")->worldPosition();
    // find() still returns the Cookie while its tray is hidden, so its position can be used to
    // press where both treats lie.
    EXPECT_EQ(f.world().hitTest(spot), f.find("Carrot"));
}

// The scene opens with the vegetables out, so they come last among the cases: each tap then has to
// change the tray. It also leaves the vegetables out for the unknown names at the end.
TEST(Feeding, EachTrayButtonBringsOutItsTrayAndPutsTheOthersAway) {
    struct Case {
        const char* button;
        const char* tray;
        const char* firstTreat;
    };
    const Case cases[] = {
        {"BiscuitsBtn", "TreatsBiscuits", "Cookie"},
        {"FruitsBtn", "TreatsFruits", "Apple"},
        {"VeggiesBtn", "TreatsVeggies", "Carrot"},
    };
    FeedingScene f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        f.tapButton(c.button);
        for (const char* tray : kTrays) {
            bool out = std::string(tray) == c.tray;
            EXPECT_EQ(f.tray(tray)->alpha, out ? 1.0f : 0.0f) << tray;
            EXPECT_EQ(f.tray(tray)->interactable, out) << tray;
        }
        // Since the first treats share one spot, the same press must name a different treat in
        // each pass. This shows that touches follow the tray that is out, not just that the alpha
        // changed.
        EXPECT_EQ(f.world().hitTest(f.find(c.firstTreat)->worldPosition()), f.find(c.firstTreat));
        EXPECT_EQ(count(f.sounds(), "ButtonSound:audio/fx/pop"), 1);
    }
    // Any other name changes nothing.
    f.script()->setTreats("HomeButton");
    // The vegetables are still out from the last case, so a name that put every tray away, or
    // brought out another, would show in the two checks below.
    f.script()->setTreats("");
    EXPECT_EQ(f.tray("TreatsVeggies")->alpha, 1.0f);
    EXPECT_EQ(f.tray("TreatsBiscuits")->alpha, 0.0f);
}

// Drops at a distance from the beak, in canvas units: closer than 50 is eaten, 50 or more is not.
// Either way the treat is back where it was picked up.
TEST(Feeding, ATreatCloserThanFiftyUnitsIsEatenAndEveryTreatGoesBack) {
    struct Case {
        Vec2 off;
        bool eaten;
    };
    const Case cases[] = {
        {{0, 0}, true},    {{49, 0}, true},   {{0, -49}, true},  {{28, 39}, true},  // 48.0
        {{50, 0}, false},  {{-50, 0}, false}, {{30, 40}, false}, {{0, 300}, false},
        // No distance at all is no feed (a NaN once counted as one).
        {{std::nanf(""), 0}, false}, {{0, INFINITY}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.off.x << "," << c.off.y);
        FeedingScene f;
        GameObject* broccoli = f.find("Broccoli");
        Vec2 home = f.at(broccoli);
        f.drop(broccoli, f.target() + c.off);
        EXPECT_EQ(f.at(broccoli), home);
        EXPECT_EQ(f.pet()->state(), c.eaten ? "Munch" : "Idle02");
        EXPECT_EQ(count(f.sounds(), "Broccoli:audio/fx/munch"), c.eaten ? 1 : 0);
        f.advance(1.95);
        EXPECT_FALSE(f.script()->feeded);
        EXPECT_EQ(f.water()->state(), "waterIdle");
        f.advance(0.1);
        EXPECT_EQ(f.script()->feeded, c.eaten);
        EXPECT_EQ(f.water()->state(), c.eaten ? "waterAnim" : "waterIdle");
    }
}

// Pointers far off the screen (a captured mouse, a driver) or with no number at all: the treat
// follows only as far as the screen's edge, comes back home and is not eaten.
TEST(Feeding, ADragFarOffTheScreenOrToNoNumberLeavesTheTreatOnTheScreenAndUneaten) {
    const float nan = std::nanf("");
    const Vec2 far[] = {{1e8f, 1e8f}, {-3.4e38f, 3.4e38f}, {INFINITY, -INFINITY}, {nan, nan}, {0, nan}};
    for (Vec2 to : far) {
        SCOPED_TRACE(testing::Message() << to.x << "," << to.y);
        FeedingScene f;
        GameObject* broccoli = f.find("Broccoli");
        const Vec2 home = f.at(broccoli);
        ASSERT_EQ(f.world().pointerDown(broccoli->worldPosition()), broccoli);
        f.world().pointerMove(to);
        f.advance(GameApp::kFrame);
        Vec2 held = broccoli->worldPosition();
        EXPECT_TRUE(std::isfinite(held.x) && std::isfinite(held.y));
        EXPECT_LE(std::fabs(held.x), Camera::kHalfWidth + 0.01f);
        EXPECT_LE(std::fabs(held.y), Camera::kHalfHeight + 0.01f);
        f.world().pointerUp(to);
        EXPECT_EQ(f.at(broccoli), home);
        EXPECT_EQ(f.pet()->state(), "Idle02");
        f.advance(2.1);
        EXPECT_FALSE(f.script()->feeded);
        // And the next treat, dragged as usual, is still eaten.
        f.dragToTarget(f.find("Carrot"));
        EXPECT_EQ(f.pet()->state(), "Munch");
    }
}

// What may move when: a treat only while the pet is hungry, the water only once it has eaten and
// until it is drunk. What may not move stays put through the whole drag and is not used.
TEST(Feeding, TreatsMoveOnlyBeforeTheMealAndTheWaterOnlyAfterItUntilDrunk) {
    struct Case {
        const char* what;
        std::function<void(FeedingScene&)> before;
        const char* item;
        bool moves;
    };
    const Case cases[] = {
        {"water before the meal", [](FeedingScene&) {}, "WaterBtn", false},
        {"treat before the meal", [](FeedingScene&) {}, "Peas", true},
        {"treat after the meal", feed, "Peas", false},
        {"water after the meal", feed, "WaterBtn", true},
        {"water once drunk",
         [](FeedingScene& f) {
             // Half a second is well inside the three seconds between the drink and the ending.
             // Waiting longer than that would change the scene and take away the water button this
             // case looks up.
             feed(f);
             f.drop(f.waterBtn(), f.target());
             f.advance(0.5);
         },
         "WaterBtn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FeedingScene f;
        c.before(f);
        // The setup may have made sounds of its own; emptying the log here leaves only this press
        // to be counted.
        f.sounds();
        GameObject* item = f.find(c.item);
        Vec2 home = f.at(item);
        // The pet's state differs with the setup, so an item that may not move is checked against
        // what the pet was doing just before, not against a fixed state.
        std::string petBefore = f.pet()->state();
        auto* canvas = f.canvas();
        // Items that may not move still take the press. The refusal lies in how the drag is
        // handled, not in the hit test, so a missing pick-up sound is what tells the two apart
        // here.
        ASSERT_EQ(f.world().pointerDown(item->worldPosition()), item);
        EXPECT_EQ(count(f.sounds(), "PickUpSound:audio/fx/pickup"), c.moves ? 1 : 0);
        // Positions are compared in canvas units but the pointer works in world units, hence
        // toWorld on each move and the small tolerance instead of exact equality.
        Vec2 halfway = home + (f.target() - home) * 0.5f;
        f.world().pointerMove(canvas->toWorld(halfway));
        f.advance(GameApp::kFrame);
        Vec2 during = f.at(item);
        EXPECT_LT(distance(during, c.moves ? halfway : home), 0.01f) << "follows the pointer or stays";
        f.world().pointerMove(canvas->toWorld(f.target()));
        f.advance(GameApp::kFrame);
        f.world().pointerUp(canvas->toWorld(f.target()));
        EXPECT_LT(distance(f.at(item), home), 0.01f) << "back at its start";
        // For example, Peas before the meal give "Munch" and the water after it gives "Drink"; for
        // the three cases that may not move, the state from before the press must still hold.
        std::string expected = !c.moves ? petBefore : std::string(c.item) == "WaterBtn" ? "Drink" : "Munch";
        EXPECT_EQ(f.pet()->state(), expected);
    }
}

TEST(Feeding, ASecondTreatWithinTwoSecondsMunchesAgainButThePetIsFedOnce) {
    FeedingScene f;
    f.drop(f.find("Carrot"), f.target());
    f.advance(1.0);
    // The first munch has run for nearly a second, so a state time under 0.1 after the second
    // treat can only come from a restart.
    EXPECT_GT(f.pet()->stateTime, 0.9f);
    f.tapButton("FruitsBtn");
    // This drag goes through the pointer, so the fruit tray has to be out first, or the press
    // would not reach the Banana.
    f.dragToTarget(f.find("Banana"));
    EXPECT_EQ(f.pet()->state(), "Munch");
    EXPECT_LT(f.pet()->stateTime, 0.1f) << "the munch starts again";
    EXPECT_EQ(count(f.sounds(), "Banana:audio/fx/munch"), 1);

    f.advance(1.0);  // the first wait is over
    // Each treat runs its own wait: the Carrot's ends two seconds after its drop, about a second
    // before the Banana's. The second treat does not put the first wait off.
    EXPECT_TRUE(f.script()->feeded);
    EXPECT_EQ(f.water()->state(), "waterAnim");
    f.advance(0.5);
    EXPECT_GT(f.water()->stateTime, 0.4f);
    f.advance(0.6);  // and the second
    EXPECT_TRUE(f.script()->feeded);
    EXPECT_EQ(f.water()->state(), "waterAnim");
    // Without a restart the animation would have run for at least 1.1 seconds by now, the 0.5 and
    // 0.6 just advanced.
    EXPECT_LT(f.water()->stateTime, 0.5f) << "the water asks a second time";
    // A third treat no longer moves: the pet is fed.
    GameObject* apple = f.find("Apple");
    // The fruit tray is still out, so the Apple can be pressed; it stays because the pet is fed,
    // not because its tray is hidden.
    Vec2 home = f.at(apple);
    f.dragToTarget(apple);
    EXPECT_EQ(f.at(apple), home);
    EXPECT_EQ(f.pet()->state(), "Idle02") << "done munching, and no new munch";
}

TEST(Feeding, TheWaterIsDrunkOnceAndTheEndingComesThreeSecondsAfter) {
    FeedingScene f;
    feed(f);
    f.sounds();
    EXPECT_EQ(f.dragToTarget(f.waterBtn()), f.waterBtn());
    EXPECT_EQ(f.pet()->state(), "Drink");
    EXPECT_EQ(f.water()->state(), "waterIdle") << "it stops asking";
    // The flag sits on the water button's own DragTreats, and it is set at the drop, not when the
    // three seconds are over.
    EXPECT_TRUE(f.waterBtn()->get<DragTreats>()->doneDrink);
    EXPECT_EQ(count(f.sounds(), "WaterBtn:audio/fx/drink"), 1);

    f.advance(1.0);
    // Not even the pick-up sound may play, so the drag is refused at its start. The log was
    // emptied by the count above.
    f.dragToTarget(f.waterBtn());  // a later drop does nothing
    EXPECT_TRUE(f.sounds().empty());
    f.advance(1.85);
    EXPECT_EQ(f.world().sceneName(), "FeedingScene");
    // The ending is timed from the first drop. Had the second one restarted the wait, only a
    // little over two of its three seconds would have passed here and the scene would not have
    // changed.
    f.advance(0.2);
    EXPECT_EQ(f.world().sceneName(), "TempScene");
}

TEST(Feeding, SwitchingTraysWhileATreatIsEatenLeavesTheFedStateAlone) {
    FeedingScene f;
    f.drop(f.find("Corn"), f.target());
    f.advance(0.5);
    // The switches fall inside the wait: 0.5, 0.5 and 1.1 seconds add up to 2.1 after the drop.
    // The fruits are out when it ends.
    f.tapButton("BiscuitsBtn");
    f.advance(0.5);
    f.tapButton("VeggiesBtn");
    f.tapButton("FruitsBtn");
    EXPECT_FALSE(f.script()->feeded);
    f.advance(1.1);
    EXPECT_TRUE(f.script()->feeded) << "the wait runs on with the tray put away";
    EXPECT_EQ(f.water()->state(), "waterAnim");
    // Bringing a tray out again must not make the pet hungry.
    f.tapButton("VeggiesBtn");
    EXPECT_TRUE(f.script()->feeded);
}

// The home button leads to the level screen from every state, and nothing of the scene follows.
TEST(Feeding, HomeLeadsBackFromEveryState) {
    struct Case {
        const char* state;
        std::function<void(FeedingScene&)> reach;
    };
    const Case cases[] = {
        {"hungry", [](FeedingScene&) {}},
        {"munching", [](FeedingScene& f) { f.drop(f.find("Carrot"), f.target()); f.advance(0.5); }},
        {"water asking", feed},
        {"drinking",
         [](FeedingScene& f) {
             feed(f);
             f.drop(f.waterBtn(), f.target());
             f.advance(1.0);
         }},
        {"a treat held", [](FeedingScene& f) { f.world().pointerDown(f.find("Peas")->worldPosition()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        FeedingScene f;
        c.reach(f);
        f.sounds();
        // Lets go of the treat in the held case, so that the tap on the button starts as a new
        // press.
        f.world().pointerUp(f.world().pointer());
        f.tapButton("HomeButton");
        EXPECT_EQ(count(f.sounds(), "ButtonSound:audio/fx/pop"), 1);
        f.advance(0.1);
        EXPECT_EQ(f.world().sceneName(), "LevelScreen");
        // Four seconds outlast both the two-second munch wait and the three-second drink wait, so
        // a routine left running would have loaded TempScene by now.
        f.advance(4.0);
        EXPECT_EQ(f.world().sceneName(), "LevelScreen") << "no routine of the scene outlives it";
    }
}

TEST(Feeding, ANewVisitStartsHungryAgain) {
    FeedingScene f;
    feed(f);
    f.tapButton("HomeButton");
    f.advance(0.1);
    // The same world loads the scene a second time, so anything kept outside the scene's own
    // objects would show up as a pet already fed.
    f.world().loadSceneNow("FeedingScene");
    f.advance(GameApp::kFrame);
    EXPECT_FALSE(f.script()->feeded);
    EXPECT_EQ(f.water()->state(), "waterIdle");
    EXPECT_EQ(f.tray("TreatsVeggies")->alpha, 1.0f);
}

// The bowl at the owl's feet, and the owl itself, open the feeding scene through the loading bar
// as a level does, and earn no scene points.
TEST(FeedingWayIn, TheBowlAndTheOwlOpenTheSceneThroughTheLoadingBar) {
    for (const char* button : {"PetBowl", "Owl"}) {
        SCOPED_TRACE(button);
        GameScene s;
        s.advance(0.1);
        // Drops what the level screen sent and played while starting, so the checks below see only
        // what the tap causes.
        s.clearSent();
        s.sounds();
        EXPECT_EQ(s.tap(s.find(button)), s.find(button));
        EXPECT_EQ(count(s.sounds(), "ButtonSound:audio/fx/pop"), 1);
        ASSERT_NE(s.find("LoadingScene"), nullptr);
        // The pointer is used only while the level screen is still loaded, since the bar goes with
        // its scene.
        GameObject* bar = s.find("LoadingBar");
        s.advance(1.2);
        EXPECT_GT(bar->scale.x, 0.2f);
        EXPECT_LT(bar->scale.x, 0.9f);
        s.advance(1.2);
        // After 2.4 seconds the level screen is still up, and at 2.7 the feeding scene is there,
        // so the change falls between the two.
        EXPECT_EQ(s.world().sceneName(), "LevelScreen");
        s.advance(0.3);
        EXPECT_EQ(s.world().sceneName(), "FeedingScene");
        EXPECT_EQ(s.sent(Msg::SceneOver), 0);
        s.advance(GameApp::kFrame);
        EXPECT_EQ(s.find("CharacterAvatarUI")->get<Animator>()->state(), "Idle02");
    }
}

TEST(FeedingWayOut, TheEndingGoesHomeByItselfOrSoonerAtATap) {
    {
        GameScene s;
        s.world().loadSceneNow("TempScene");
        s.sounds();
        s.advance(GameApp::kFrame);
        EXPECT_EQ(s.find("HappyOwl")->get<Animator>()->state(), "Happy");
        EXPECT_EQ(count(s.sounds(), "TempManager:audio/fx/correct"), 1);
        // Taken from the constant, so the check follows a change of the stay: 0.1 seconds before
        // its end the scene still stands, 0.1 after it has gone.
        s.advance(HappyEnding::kStaySeconds - 0.1);
        EXPECT_EQ(s.world().sceneName(), "TempScene");
        s.advance(0.2);
        EXPECT_EQ(s.world().sceneName(), "LevelScreen");
    }
    {
        GameScene s;
        s.world().loadSceneNow("TempScene");
        s.advance(1.0);
        // A bare world position, not one looked up from an object: the tap needs no button to end
        // the scene early.
        s.tapAt({3, -2});
        s.advance(GameApp::kFrame);
        EXPECT_EQ(s.world().sceneName(), "LevelScreen");
        s.advance(HappyEnding::kStaySeconds);
        EXPECT_EQ(s.world().sceneName(), "LevelScreen");
    }
}
