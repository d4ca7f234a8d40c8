// The screen-space canvas: units of a 1920 x 1080 reference on every screen, items anchored to the
// screen's edges, drags reported in canvas units.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiDragHandler.h"
#include "engine/core/World.h"

namespace {
// The default tolerance suits world units; canvas coordinates are larger numbers, so many of those
// checks pass a wider one.
void expectNear(Vec2 got, Vec2 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

Canvas* canvasIn(World& w) { return w.create("Canvas")->add<Canvas>(); }

// Directly under the canvas, an item stands at anchor times canvas size plus offset, in canvas
// units. Anchor {1, 1} with offset {-100, -80} on 1920 x 1080 gives {1820, 1000}.
GameObject* item(World& w, GameObject* parent, Vec2 anchor, Vec2 offset) {
    GameObject* o = w.create("Item", parent);
    o->add<CanvasItem>(anchor, offset);
    return o;
}

// Keeps the drag calls in the order they arrive, marked b, d or e, so a test can check both
// sequence and positions.
struct Recorder : UiDragHandler {
    COMPONENT_NAME(Recorder)
    struct Event {
        char kind;
        Vec2 at;
    };
    std::vector<Event> events;
    void onBeginDrag(Vec2 p) override { events.push_back({'b', p}); }
    void onDrag(Vec2 p) override { events.push_back({'d', p}); }
    void onEndDrag(Vec2 p) override { events.push_back({'e', p}); }
};
}  // namespace

TEST(Canvas, AtSixteenByNineItIsTheReferenceOnEveryWindowSize) {
    for (Vec2 screen : {Vec2{640, 360}, Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{3840, 2160}}) {
        SCOPED_TRACE(screen.x);
        World w;
        w.setScreenSize(screen);
        Canvas* c = canvasIn(w);
        expectNear(c->size(), {1920, 1080}, 0.01f);
        expectNear(c->toWorld({960, 540}), {0, 0});
        // The canvas has its origin at the bottom left with y going up, while the world has its
        // origin at the screen's centre.
        expectNear(c->toWorld({0, 0}), {-Camera::kHalfWidth, -Camera::kHalfHeight});
        expectNear(c->toWorld({1920, 1080}), {Camera::kHalfWidth, Camera::kHalfHeight});
        // 50 units are the same share of the picture everywhere
        EXPECT_NEAR(distance(c->toWorld({100, 100}), c->toWorld({150, 100})), 50 * 10.0f / 1080, 1e-4f);
        // Converting to world units and back must return the same canvas point.
        expectNear(c->toCanvas(c->toWorld({333, 777})), {333, 777}, 0.01f);
    }
}

// An item in each corner and edge keeps its distance to that edge on screens of other shapes; the
// canvas grows in the screen's longer direction and keeps the reference in the other.
TEST(Canvas, AnchoredItemsKeepToTheirEdgesOnEveryScreenShape) {
    struct Case {
        Vec2 screen, canvasSize;
    };
    // The expected sizes follow from dividing the screen by the smaller of width / 1920 and height
    // / 1080. For 1024 x 768 these are 0.533 and 0.711, so the canvas is 1920 wide and 768 / 0.533
    // = 1440 high.
    const Case cases[] = {
        {{1280, 720}, {1920, 1080}},   // the reference shape
        {{1024, 768}, {1920, 1440}},   // 4:3, taller
        {{2560, 1080}, {2560, 1080}},  // ultra wide
        {{720, 1280}, {1920, 3413.33f}},  // portrait
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        World w;
        w.setScreenSize(c.screen);
        Canvas* canvas = canvasIn(w);
        GameObject* topRight = item(w, canvas->gameObject(), {1, 1}, {-100, -80});
        GameObject* bottomLeft = item(w, canvas->gameObject(), {0, 0}, {100, 80});
        GameObject* topMiddle = item(w, canvas->gameObject(), {0.5f, 1}, {0, -50});
        expectNear(canvas->size(), c.canvasSize, 0.05f);
        float k = canvas->worldPerUnit();
        // With the world origin at the centre, half is also the top right corner and -half the
        // bottom left one. At 1920 x 1080, k is 10 / 1080 and half is about {8.89, 5}.
        Vec2 half = c.canvasSize * (0.5f * k);  // the screen's half extents in world units
        expectNear(topRight->worldPosition(), Vec2{half.x - 100 * k, half.y - 80 * k}, 1e-3f);
        expectNear(bottomLeft->worldPosition(), Vec2{-half.x + 100 * k, -half.y + 80 * k}, 1e-3f);
        expectNear(topMiddle->worldPosition(), Vec2{0, half.y - 50 * k}, 1e-3f);
        expectNear(topRight->get<CanvasItem>()->canvasPosition(), c.canvasSize - Vec2{100, 80}, 0.05f);
    }
}

TEST(Canvas, ANewScreenShapeLaysItemsOutAgainAndABackdropCoversIt) {
    World w;
    Canvas* canvas = canvasIn(w);
    GameObject* corner = item(w, canvas->gameObject(), {1, 1}, {-100, -100});
    GameObject* backdrop = item(w, canvas->gameObject(), {0.5f, 0.5f}, {0, 0});
    auto* picture = backdrop->add<Sprite>("images/bg1", Vec2{17.78f, 10}, -100);
    backdrop->get<CanvasItem>()->cover = true;
    // The flag is set after the item was added, so place() is called to lay the backdrop out with
    // it.
    backdrop->get<CanvasItem>()->place();
    // Taken at the World's default screen size, for comparison with the square screen below.
    Vec2 wide = corner->worldPosition();

    // No layout() call follows: the change of screen size has to move the items by itself. The
    // square screen makes the canvas 1920 x 1920.
    w.setScreenSize({1000, 1000});
    float k = canvas->worldPerUnit();
    Vec2 half = canvas->size() * (0.5f * k);
    expectNear(corner->worldPosition(), half - Vec2{100, 100} * k);
    EXPECT_GT(corner->worldPosition().y, wide.y) << "a square screen shows more above and below";
    // The picture may be larger than the screen but not smaller. On the square screen the height
    // decides, and the width overshoots to keep the picture's 1.778 ratio.
    EXPECT_GE(picture->size.y, 2 * half.y - 1e-3f);
    EXPECT_GE(picture->size.x, 2 * half.x - 1e-3f);
    EXPECT_NEAR(picture->size.x / picture->size.y, 1.778f, 0.01f) << "covers without stretching";
}

TEST(Canvas, ItemsInsideAnItemMoveWithItAndMoveToPlacesExactly) {
    World w;
    Canvas* canvas = canvasIn(w);
    GameObject* tray = item(w, canvas->gameObject(), {0.5f, 0}, {0, 150});
    GameObject* treat = item(w, tray, {0, 0}, {-200, 20});
    auto* t = treat->get<CanvasItem>();
    // The tray stands at {0.5 * 1920, 150} = {960, 150}, and the treat's offset {-200, 20} counts
    // from there.
    expectNear(t->canvasPosition(), {760, 170});
    expectNear(treat->worldPosition(), canvas->toWorld({760, 170}));

    tray->get<CanvasItem>()->moveTo({960, 300});
    // Compared exactly, without a tolerance: the treat keeps its offset from the moved tray, so
    // 960 - 200 = 760 and 300 + 20 = 320.
    EXPECT_EQ(t->canvasPosition().x, 760.0f);
    EXPECT_EQ(t->canvasPosition().y, 320.0f);
    expectNear(treat->worldPosition(), canvas->toWorld({760, 320}));

    // whole canvas points come back whole, so drops can be measured to the unit
    t->moveTo({1349, 500});
    EXPECT_EQ(t->canvasPosition().x, 1349.0f);
    EXPECT_EQ(t->canvasPosition().y, 500.0f);
    // Another layout pass must keep the moved place and not send the item back to its first
    // offset.
    canvas->layout();
    expectNear(treat->worldPosition(), canvas->toWorld({1349, 500}));
}

TEST(Canvas, PointerDragsArriveInCanvasUnitsWithTheLastMoveBeforeTheEnd) {
    World w;
    // One screen pixel is three canvas units here, so a position reported in pixels would fail the
    // checks below.
    w.setScreenSize({640, 360});
    Canvas* canvas = canvasIn(w);
    GameObject* o = item(w, canvas->gameObject(), {0, 0}, {400, 300});
    Collider::circle(*o, 0.5f);
    auto* rec = o->add<Recorder>();

    // The pointer calls take world coordinates, hence toWorld(). The press has to land on the
    // item's collider for the drag to start.
    ASSERT_EQ(w.pointerDown(canvas->toWorld({400, 300})), o);
    w.pointerMove(canvas->toWorld({500, 300}));
    w.frame(1.0 / 60);
    w.pointerMove(canvas->toWorld({700, 420}));  // released before a frame saw this move
    w.pointerUp(canvas->toWorld({700, 420}));

    // One begin, two moves and one end. The second move had no frame of its own, so the release
    // has to report it before ending the drag.
    ASSERT_EQ(rec->events.size(), 4u);
    EXPECT_EQ(rec->events[0].kind, 'b');
    // The drag begins at the point of the press, not at the first move.
    expectNear(rec->events[0].at, {400, 300}, 0.01f);
    EXPECT_EQ(rec->events[1].kind, 'd');
    expectNear(rec->events[1].at, {500, 300}, 0.01f);
    EXPECT_EQ(rec->events[2].kind, 'd');
    expectNear(rec->events[2].at, {700, 420}, 0.01f);
    EXPECT_EQ(rec->events[3].kind, 'e');
    expectNear(rec->events[3].at, {700, 420}, 0.01f);
}
