/*
 * Drives the world's message bus and the Hook callback list through small listening components and
 * checks who is called, when and how often. Listener adds its handler on enable and removes it on
 * disable, so the tests switch delivery with setActive() or by editing the handlers directly.
 * Forgetful adds itself in start(), which needs a frame, and leaves the clean-up to its owner's
 * end. Its hook is static and outlives each World, so the two tests that use it reset it as their
 * last step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hook.h"
#include "engine/core/World.h"

namespace {
// A listener that adds its handler when active and removes it when inactive, like every
// listening component of the game.
class Listener : public Component {
public:
    COMPONENT_NAME(Listener)
    std::vector<std::string> got;
    // Runs in the middle of a delivery, after the message is recorded in got; left empty, the
    // listener just records.
    std::function<void(Listener&, const Value&)> reaction;
    void onEnable() override { world().bus().add("OnSceneOver", Bus::handler<&Listener::OnSceneOver>(this)); }
    void onDisable() override { world().bus().remove("OnSceneOver", Bus::handler<&Listener::OnSceneOver>(this)); }
    void OnSceneOver(const Value& v) {
        // Senders of this type must pass a float: std::get throws when the Value holds another
        // type. A send of 1.0f is recorded as "scene 1.000000".
        got.push_back("scene " + std::to_string(std::get<float>(v)));
        if (reaction) reaction(*this, v);
    }
    void Other(const Value&) { got.push_back("other"); }
};
}  // namespace

TEST(Bus, DeliversSynchronouslyToExactTypeOnly) {
    World w;
    auto* l = w.create("a")->add<Listener>();
    // One name differs in case and the next by a trailing space; neither may match.
    w.bus().send(nullptr, "onsceneover", 1.0f);
    w.bus().send(nullptr, "OnSceneOver ", 1.0f);
    EXPECT_TRUE(l->got.empty());
    w.bus().send(nullptr, "OnSceneOver", 1.0f);
    ASSERT_EQ(l->got.size(), 1u);  // delivered before send returned
}

TEST(Bus, InactiveThenActiveReceivesOnce) {
    World w;
    GameObject* o = w.create("a");
    auto* l = o->add<Listener>();
    o->setActive(false);
    w.bus().send(nullptr, "OnSceneOver", 1.0f);
    EXPECT_TRUE(l->got.empty());  // lost, not kept for later
    o->setActive(true);
    w.bus().send(nullptr, "OnSceneOver", 1.0f);
    EXPECT_EQ(l->got.size(), 1u);
}

TEST(Bus, FreshHandlerRemovesTheRegisteredOneButNotAnotherOperationOrOwner) {
    World w;
    auto* a = w.create("a")->add<Listener>();
    auto* b = w.create("b")->add<Listener>();
    w.bus().add("OnSceneOver", Bus::handler<&Listener::Other>(a));
    // The handler is built anew, so remove() has to match it by owner and operation. Listener a
    // keeps Other and records "other", while b keeps its own OnSceneOver.
    w.bus().remove("OnSceneOver", Bus::handler<&Listener::OnSceneOver>(a));
    w.bus().send(nullptr, "OnSceneOver", 2.0f);
    EXPECT_EQ(a->got, std::vector<std::string>{"other"});
    EXPECT_EQ(b->got.size(), 1u);
}

TEST(Bus, NestedSendIsDeliveredInsideTheOuterOne) {
    World w;
    auto* l = w.create("a")->add<Listener>();
    std::vector<std::string> order;
    w.bus().add("INNER", Bus::Handler{&order, &order, [&](const Value&) { order.push_back("inner"); }});
    l->reaction = [&](Listener& self, const Value&) {
        order.push_back("outer-start");
        // The int payload is fine here because the INNER handler ignores its value.
        self.world().bus().send(&self, "INNER", 0);
        order.push_back("outer-end");
    };
    w.bus().send(nullptr, "OnSceneOver", 1.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"outer-start", "inner", "outer-end"}));
}

TEST(Bus, RemovalDuringDeliveryTakesEffectAtOnce) {
    World w;
    auto* first = w.create("a")->add<Listener>();
    auto* second = w.create("b")->add<Listener>();
    // The first handler switches the second listener off while the message goes round.
    first->reaction = [&](Listener&, const Value&) { second->gameObject()->setActive(false); };
    // This relies on handlers running in the order they were added: were second called before
    // first, it would already have recorded the message.
    w.bus().send(nullptr, "OnSceneOver", 1.0f);
    EXPECT_EQ(first->got.size(), 1u);
    EXPECT_TRUE(second->got.empty());
}

TEST(Bus, NoListenerDropsSilently) {
    World w;
    w.bus().send(nullptr, "ADMOBINTERSTITIALSHOWN", 1);
    // A message is logged in sentSoFar() even when nobody listens.
    EXPECT_EQ(w.bus().sentSoFar().size(), 1u);
}

TEST(Hook, RaisesEachCallbackOnceAndEmptyHookDoesNothing) {
    struct Owner {
        int n = 0;
        void bump() { ++n; }
    } o;
    Hook h;
    h.raise();
    h.add(Hook::callback<&Owner::bump>(&o));
    h.raise();
    h.remove(Hook::callback<&Owner::bump>(&o));
    h.raise();
    EXPECT_EQ(o.n, 1);
}

namespace {
// Listens from start() and never removes itself: the bus and the hook must drop it when it goes.
class Forgetful : public Component {
public:
    COMPONENT_NAME(Forgetful)
    static inline Hook hook;
    // Points at a counter in the test, so the count can be read after the component is gone. Set
    // it before anything is sent or raised: both callbacks dereference it unchecked.
    int* calls = nullptr;
    void start() override {
        world().bus().add("QUESTIONOVER", Bus::handler<&Forgetful::OnQuestionOver>(this));
        hook.add(Hook::callback<&Forgetful::OnQuestionFired>(this));
    }
    void OnQuestionOver(const Value&) { ++*calls; }
    void OnQuestionFired() { ++*calls; }
};
}  // namespace

TEST(Bus, HandlerOfADestroyedOwnerIsNeverCalled) {
    World w;
    int calls = 0;
    GameObject* o = w.create("listener");
    o->add<Forgetful>()->calls = &calls;
    w.frame(0.1);  // start() adds the handler
    ASSERT_EQ(w.bus().listenerCount("QUESTIONOVER"), 1u);
    w.destroy(o);
    w.frame(0.1);
    EXPECT_EQ(w.bus().listenerCount("QUESTIONOVER"), 0u);
    w.bus().send(nullptr, "QUESTIONOVER", 1.0f);  // a use after free under ASan before
    EXPECT_EQ(calls, 0);
    Forgetful::hook = Hook{};
}

TEST(Hook, CallbackEndsWithItsWorld) {
    // Declared outside the inner block so that it outlives the World.
    int calls = 0;
    {
        World w;
        w.create("listener")->add<Forgetful>()->calls = &calls;
        w.frame(0.1);
        Forgetful::hook.raise();
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(Forgetful::hook.size(), 0u);
    Forgetful::hook.raise();
    EXPECT_EQ(calls, 1);
    Forgetful::hook = Hook{};
}

