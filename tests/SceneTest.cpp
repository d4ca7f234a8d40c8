/*
 * Tests how a World runs component callbacks, replaces scenes, finds and clones objects, and picks
 * the object under a point. Scenes are registered as functions that build their objects, then
 * loaded at once, at the end of a frame or in the background. The lifecycle tests record callbacks
 * in one shared list and compare it with the expected order after stepping frames by hand. That
 * list outlives each test, so a test that reads it clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/core/World.h"

namespace {
std::vector<std::string> calls;
class Probe : public Component {
public:
    COMPONENT_NAME(Probe)
    int value = 0;
    // Stays -1 if awake never ran, which tells that apart from an awake that saw the default 0.
    int seenInAwake = -1;
    void awake() override {
        seenInAwake = value;
        calls.push_back("awake");
    }
    void onEnable() override { calls.push_back("enable"); }
    void onDisable() override { calls.push_back("disable"); }
    void start() override { calls.push_back("start"); }
    void update(float) override { calls.push_back("update"); }
    void onDestroy() override { calls.push_back("destroy"); }
};
}  // namespace

TEST(Lifecycle, RunsInOrderAndSeesFieldsSetInTheScene) {
    calls.clear();
    World w;
    w.registerScene("S", [](World& world) {
        auto* p = world.create("p")->add<Probe>();
        p->value = 7;  // set after adding, as a scene file does
    });
    // Awake has to wait until the scene function is done: run inside add, it would see value 0
    // instead of 7.
    w.loadSceneNow("S");
    EXPECT_EQ(w.find("p")->get<Probe>()->seenInAwake, 7);
    w.frame(0.016);
    w.destroy(w.find("p"));
    EXPECT_EQ(w.find("p"), nullptr);  // gone from lookups at once
    w.frame(0.016);
    // Start and the first update share one frame. Two frames ran but update appears once, because
    // the object was destroyed before the second.
    EXPECT_EQ(calls, (std::vector<std::string>{"awake", "enable", "start", "update", "disable", "destroy"}));
}

// A component on a hidden object starts in the first frame after it shows, however it comes to
// show, in the order the components were added; one destroyed while hidden never starts.
TEST(Lifecycle, AHiddenComponentStartsOnceItShowsInTheOrderAdded) {
    class Named : public Component {
    public:
        COMPONENT_NAME(Named)
        std::string label;
        void start() override { calls.push_back(label); }
    };
    calls.clear();
    World w;
    GameObject* panel = w.create("panel");
    GameObject* own = w.create("own");
    GameObject* moved = w.create("moved", panel);
    GameObject* doomed = w.create("doomed", panel);
    GameObject* elsewhere = w.create("elsewhere");
    panel->setActive(false);
    own->setActive(false);
    int n = 0;
    // Adds in a different order from creation, so the labels moved1, doomed2, panel3 and own4 show
    // which of the two orders the starts follow.
    for (GameObject* o : {moved, doomed, panel, own})
        o->add<Named>()->label = o->name + std::to_string(++n);
    for (int i = 0; i < 3; ++i) w.frame(0.016);  // nothing shows: nothing starts
    EXPECT_TRUE(calls.empty());

    moved->setParent(elsewhere);  // shows under its new parent
    w.destroy(doomed);
    w.frame(0.016);
    EXPECT_EQ(calls, std::vector<std::string>{"moved1"});

    // Shown before panel on purpose: panel3 must still start ahead of own4, because its component
    // was added first. The second frame below would expose a start that runs twice.
    own->setActive(true);
    panel->setActive(true);
    w.frame(0.016);
    w.frame(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"moved1", "panel3", "own4"}));
}

TEST(Scenes, ReplacingASceneKeepsOnlySurvivingObjects) {
    World w;
    w.registerScene("A", [](World& world) {
        world.create("stays");
        world.keepAcrossScenes(world.create("kept"));
        // Not marked to be kept itself; it survives the change to B through its parent.
        world.create("child", world.find("kept"));
    });
    w.registerScene("B", [](World& world) { world.create("fresh"); });
    w.loadSceneNow("A");
    w.loadScene("B");
    EXPECT_NE(w.find("stays"), nullptr);  // the load happens at the end of the frame
    w.frame(0.016);
    EXPECT_EQ(w.sceneName(), "B");
    EXPECT_EQ(w.find("stays"), nullptr);
    EXPECT_NE(w.find("kept"), nullptr);
    EXPECT_NE(w.find("child"), nullptr);
    EXPECT_NE(w.find("fresh"), nullptr);
}

TEST(Scenes, BackgroundLoadLandsOnALaterFrame) {
    World w;
    w.registerScene("A", [](World& world) { world.create("a"); });
    w.registerScene("B", [](World& world) { world.create("b"); });
    w.loadSceneNow("A");
    w.loadSceneAsync("B");
    w.frame(0.016);
    EXPECT_EQ(w.sceneName(), "A");
    // One frame must leave A in place, and B must be there after four in all. The exact frame of
    // the change is left open.
    for (int i = 0; i < 3; ++i) w.frame(0.016);
    EXPECT_EQ(w.sceneName(), "B");
}

TEST(Objects, FindSkipsInactiveAndTemplatesCloneAtAWorldPosition) {
    World w;
    GameObject* hidden = w.create("x");
    hidden->setActive(false);
    EXPECT_EQ(w.find("x"), nullptr);
    GameObject* parent = w.create("group");
    parent->position = {1, 0};
    Prefab button{"button", [](GameObject& o) { o.add<Sprite>("images/button", Vec2{2, 1}); }};
    // The position is in world space although the parent stands at (1, 0). Taken as an offset from
    // the parent, (3, -1) would land at (4, -1).
    GameObject* b = w.instantiate(button, {3, -1}, parent);
    EXPECT_EQ(b->worldPosition(), (Vec2{3, -1}));
    EXPECT_EQ(b->parent(), parent);
    EXPECT_EQ(w.instantiate("Prefabs/none", {0, 0}), nullptr);
}

TEST(Pointer, HitsTheTopmostEnabledCollider) {
    World w;
    auto make = [&](const char* name, int order) {
        GameObject* o = w.create(name);
        o->add<Sprite>("images/button", Vec2{2, 2}, order);
        // All three boxes are centred on the origin and reach 1 unit each way, so (0.5, 0.5) lies
        // in every one and (3, 3) in none.
        return Collider::box(*o, {2, 2});
    };
    make("low", 1);
    Collider* high = make("high", 5);
    // Created last but with order 3, so the hit on "high" must come from the draw order 5 and not
    // from the order of creation.
    make("middle", 3);
    EXPECT_EQ(w.hitTest({0.5f, 0.5f})->name, "high");
    high->enabled = false;
    EXPECT_EQ(w.hitTest({0.5f, 0.5f})->name, "middle");
    EXPECT_EQ(w.hitTest({3, 3}), nullptr);
    GameObject* round = w.create("round");
    round->position = {5, 0};
    Collider::circle(*round, 0.5f);
    // Distance 0.4 from the centre is within the radius 0.5. The next point is about 0.57 away,
    // though each of its offsets is only 0.4.
    EXPECT_EQ(w.hitTest({5.4f, 0}), round);
    EXPECT_EQ(w.hitTest({5.4f, 0.4f}), nullptr);  // inside the box around it, outside the circle
}
