/*
 * Tests coroutine routines that a component starts and a World resumes from its frames. Ticker
 * supplies a timed routine and a per-frame one, each reporting through a pointer the test owns, so
 * marks must be set before a timed wait ends. Time moves only when a test calls frame, which makes
 * the expected counts exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
class Ticker : public Component {
public:
    COMPONENT_NAME(Ticker)
    std::vector<double>* marks = nullptr;
    Routine every(double seconds, int times) {
        for (int i = 0; i < times; ++i) {
            co_await wait(seconds);
            marks->push_back(world().time());
        }
    }
    // Has no end of its own: it runs until its owner or the world goes.
    Routine frames(int* count) {
        for (;;) {
            co_await nextFrame();
            ++*count;
        }
    }
};
constexpr double kFrame = 1.0 / 60.0;
void run(World& w, double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.49 s is 29.4 frames, so 29 run, just short
    // of the 0.5 s wait. The 72 frames of 1.2 s then reach about 1.68 s, past the third mark at
    // 1.5 s.
    for (int i = 0, n = int(seconds / kFrame + 0.5); i < n; ++i) w.frame(kFrame);
}
}  // namespace

TEST(Routine, WaitsResumeOnTheFirstFrameAtOrAfterTheirTime) {
    World w;
    std::vector<double> marks;
    auto* t = w.create("t")->add<Ticker>();
    t->marks = &marks;
    t->startRoutine(t->every(0.5, 3));
    run(w, 0.49);
    EXPECT_TRUE(marks.empty());
    run(w, 1.2);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_NEAR(marks[0], 0.5, kFrame);
    EXPECT_NEAR(marks[2], 1.5, kFrame);
}

TEST(Routine, NextFrameNeverResumesInTheSameFrame) {
    World w;
    int count = 0;
    auto* t = w.create("t")->add<Ticker>();
    t->startRoutine(t->frames(&count));
    EXPECT_EQ(count, 0);
    w.frame(kFrame);
    EXPECT_EQ(count, 1);
    w.frame(kFrame);
    EXPECT_EQ(count, 2);
}

TEST(Routine, StopsWithItsComponentsObject) {
    World w;
    std::vector<double> marks;
    GameObject* o = w.create("t");
    auto* t = o->add<Ticker>();
    t->marks = &marks;
    t->startRoutine(t->every(0.1, 100));
    run(w, 0.25);
    size_t before = marks.size();
    w.destroy(o);
    run(w, 1.0);  // would crash or keep counting if the routine outlived its owner
    EXPECT_EQ(marks.size(), before);
    EXPECT_EQ(w.routines().running(), 0u);
}

TEST(Routine, StopsWhenItsObjectGoesInactive) {
    World w;
    std::vector<double> marks;
    GameObject* o = w.create("t");
    auto* t = o->add<Ticker>();
    t->marks = &marks;
    t->startRoutine(t->every(0.1, 100));
    o->setActive(false);
    run(w, 0.5);
    EXPECT_TRUE(marks.empty());
}
