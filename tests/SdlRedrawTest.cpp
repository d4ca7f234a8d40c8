// The window redraws only what changed: every change of a drawn field is drawn, nothing else is,
// and a picture redrawn in parts is the picture drawn whole, pixel for pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "GameScene.h"
#include "app/GameApp.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItem.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/pictures/PictureStore.h"
#include "engine/pictures/RgbaImage.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlRasterStore.h"
#include "engine/sdl/SdlWorldRenderer.h"
#include "games/numbers/BoxGlow.h"
#include "quiz/AnswerVars.h"
#include "quiz/NewTouch.h"

namespace fs = std::filesystem;
using Redraw = SdlWorldRenderer::Redraw;

namespace {
// A software renderer on a surface of its own, as the window draws without a graphics device.
class Screen {
public:
    // The software renderer paints straight into the surface's memory, which is what lets pixels()
    // read the result without asking the renderer. The order matters: the renderer needs the
    // surface, and the drawer needs the renderer.
    Screen(int w, int h) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        drawer_ = std::make_unique<SdlWorldRenderer>(renderer_);
    }
    // Takes things down in the reverse order. The drawer is reset by hand because members are
    // destroyed after this body has run, when the renderer it draws with would already be gone.
    ~Screen() {
        drawer_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // The time passed is 0 in each call, so nothing ages between these draws; tests that depend on
    // time call the drawer directly. SDL may queue drawing commands, and the flush carries them
    // out before pixels() looks at the surface. The result tells whether anything was drawn.
    bool draw(const World& w, Redraw how) {
        bool drew = drawer_->draw(w, 0, how);
        SDL_RenderFlush(renderer_);
        return drew;
    }
    // Copies row by row because a surface's pitch may be larger than its width in bytes. The
    // result has no gaps: the pixel at x, y is at index y * width + x.
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> out;
        for (int y = 0; y < surface_->h; ++y) {
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
            out.insert(out.end(), row, row + surface_->w);
        }
        return out;
    }
    SdlWorldRenderer& drawer() { return *drawer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlWorldRenderer> drawer_;
};

// Pictures of different sizes count as wholly different, so a wrong size cannot pass for 0
// differences.
size_t differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    size_t n = 0;
    for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// With a picture 10 units tall this makes 36 pixels a unit, and 640 pixels are about 17.78 units,
// the width of the backgrounds used below.
constexpr int kW = 640, kH = 360;

// Pictures of the test's own: a white square and a white disc.
class SdlRedrawTest : public ::testing::Test {
protected:
    // The resource root is shared by the whole process, so the old one is remembered here and put
    // back in TearDown; otherwise later tests would look for pictures in a deleted folder.
    void SetUp() override {
        savedRoot_ = Resources::root();
        dir_ = fs::temp_directory_path() / ("brightowl-redraw-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "images");
        // White pictures take on a sprite's colour unchanged. The stream closes at the end of this
        // statement, so the file is complete when it is copied to tile.svg just below.
        std::ofstream(dir_ / "images/square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#ffffff"/></svg>)";
        fs::copy_file(dir_ / "images/square.svg", dir_ / "images/tile.svg", fs::copy_options::overwrite_existing);
        std::ofstream(dir_ / "images/disc.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="30" fill="#ffffff"/></svg>)";
        Resources::setRoot(dir_.string());
    }
    void TearDown() override {
        Resources::setRoot(savedRoot_);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string savedRoot_;
};

// Something of every drawn kind, overlapping, so a partial redraw has neighbours to get right.
struct Board {
    // Builds the same board in whatever world it is given, and keeps pointers to the parts that
    // the changes alter. The world owns those parts, so a Board must not be used after its world,
    // nor a pointer to an object after that object is destroyed.
    explicit Board(World& w) {
        auto sprite = [&](const char* name, GameObject* parent, Vec2 at, Vec2 size, Color c, int order) {
            GameObject* o = w.create(name, parent);
            o->setWorldPosition(at);
            auto* s = o->add<Sprite>("images/square", size, order);
            s->color = c;
            return s;
        };
        auto text = [&](const char* name, GameObject* parent, Vec2 at, const char* words, int order) {
            GameObject* o = w.create(name, parent);
            o->setWorldPosition(at);
            auto* t = o->add<Text>();
            t->text = words;
            t->size = 0.8f;
            t->order = order;
            return t;
        };
        sprite("bg", nullptr, {0, 0}, {17.78f, 10}, {90, 140, 200, 255}, 0);
        // Centred on -4, 2 and 2 units wide, the box reaches from x -5 to -3. The label is placed
        // at x -3.2, close to that edge, so a change of either touches pixels of the other and of
        // the background.
        box = sprite("box", nullptr, {-4, 2}, {2, 2}, {230, 30, 30, 255}, 1);
        box->image = "images/tile";  // a picture of its own: another size of it leaves the others alone
        label = text("label", nullptr, {-3.2f, 2.3f}, "Owl", 2);
        wrapped = text("wrapped", nullptr, {3, -1}, "one two three four five", 2);
        wrapped->wrap = true;
        wrapped->wrapWidth = 4;
        group = w.create("group");
        group->position = {-4, -2};
        // Starts fully opaque, so the changes to 0.5 and 0 both alter the sprite below it in the
        // group.
        fade = group->add<AlphaGroup>(1.0f);
        sprite("faded", group, {-4, -2}, {1.5f, 1.5f}, {30, 60, 230, 255}, 1);
        GameObject* b = sprite("button", nullptr, {1, -3}, {3, 1.2f}, {30, 200, 60, 255}, 1)->gameObject();
        button = b->add<UiButton>();
        text("caption", b, {1, -3}, "Go", 2);
        GameObject* p = w.create("burst");
        p->position = {2, 2};
        burst = p->add<ParticleBurst>();
        burst->image = "images/disc";
        // A fixed seed and an elapsed time set by hand give the same particles in each world built
        // this way. At 0.3 of a lifetime of 1 the burst is under way; the change to 2 puts it past
        // its end.
        burst->seed = 3;
        burst->lifetime = 1;
        burst->elapsed = 0.3f;
        burst->order = 3;
        // Present but not shown: making it visible has to be drawn, while recolouring it as it is
        // must not be.
        hidden = sprite("hidden", nullptr, {6, 3}, {1, 1}, {255, 255, 0, 255}, 2);
        hidden->visible = false;
        gone = sprite("gone", nullptr, {6, -3}, {1, 1}, {255, 255, 0, 255}, 2)->gameObject();
        // The picture ends about 8.89 units from its middle, so at x 30 this object is outside it,
        // and still is after the change that moves it to 33.
        far = sprite("far", nullptr, {30, 0}, {1, 1}, {255, 255, 0, 255}, 2)->gameObject();
    }
    Sprite* box;
    Text *label, *wrapped;
    GameObject* group;
    AlphaGroup* fade;
    UiButton* button;
    ParticleBurst* burst;
    Sprite* hidden;
    GameObject *gone, *far;
};

// One edit to a freshly built board, with the answer the first partial draw after it should give.
struct Change {
    const char* what;
    std::function<void(World&, Board&)> make;
    bool drawn;  // whether the picture shows it
};

// A drawn field added to a component needs a row here to be covered. The false rows matter as
// much: they catch a renderer that redraws for a change nobody can see. Scaling the box by 40
// makes it 80 units wide, against a picture of 17.78, so its changed area reaches past the screen
// on both sides.
const Change kChanges[] = {
    {"sprite picture", [](World&, Board& b) { b.box->image = "images/disc"; }, true},
    {"sprite width", [](World&, Board& b) { b.box->size.x = 2.5f; }, true},
    {"sprite height", [](World&, Board& b) { b.box->size.y = 1.5f; }, true},
    {"sprite colour", [](World&, Board& b) { b.box->color = {200, 30, 30, 255}; }, true},
    {"sprite opacity", [](World&, Board& b) { b.box->color.a = 128; }, true},
    {"sprite order", [](World&, Board& b) { b.box->order = 5; }, true},
    {"sprite hidden", [](World&, Board& b) { b.box->visible = false; }, true},
    {"hidden sprite shown", [](World&, Board& b) { b.hidden->visible = true; }, true},
    {"text string", [](World&, Board& b) { b.label->text = "Owls"; }, true},
    {"text colour", [](World&, Board& b) { b.label->color = {255, 255, 255, 255}; }, true},
    {"text size", [](World&, Board& b) { b.label->size = 1.0f; }, true},
    {"text bold", [](World&, Board& b) { b.label->bold = true; }, true},
    {"text alignment", [](World&, Board& b) { b.label->align = Text::Align::Left; }, true},
    {"text wrapping", [](World&, Board& b) { b.wrapped->wrap = false; }, true},
    {"text wrap width", [](World&, Board& b) { b.wrapped->wrapWidth = 6; }, true},
    {"text order", [](World&, Board& b) { b.label->order = 0; }, true},
    {"text hidden", [](World&, Board& b) { b.label->visible = false; }, true},
    {"object moved", [](World&, Board& b) { b.box->gameObject()->position.x += 0.5f; }, true},
    {"object scaled", [](World&, Board& b) { b.box->gameObject()->scale = {1.2f, 1.2f}; }, true},
    {"object blown up past the screen", [](World&, Board& b) { b.box->gameObject()->scale = {40, 40}; }, true},
    {"object mirrored", [](World&, Board& b) { b.label->gameObject()->scale.x = -1; }, true},
    {"object inactive", [](World&, Board& b) { b.box->gameObject()->setActive(false); }, true},
    {"parent moved", [](World&, Board& b) { b.group->position.y += 0.5f; }, true},
    {"parent inactive", [](World&, Board& b) { b.group->setActive(false); }, true},
    {"object destroyed", [](World& w, Board& b) { w.destroy(b.gone); }, true},
    {"object created", [](World& w, Board&) { w.create("new")->add<Sprite>("images/square", Vec2{1, 1}, 4); }, true},
    {"alpha group half", [](World&, Board& b) { b.fade->alpha = 0.5f; }, true},
    {"alpha group none", [](World&, Board& b) { b.fade->alpha = 0; }, true},
    {"button held", [](World&, Board& b) { b.button->held = true; }, true},
    {"burst time", [](World&, Board& b) { b.burst->elapsed += 1 / 60.0f; }, true},
    {"burst over", [](World&, Board& b) { b.burst->elapsed = 2; }, true},
    {"burst seed", [](World&, Board& b) { b.burst->seed = 4; }, true},
    {"burst count", [](World&, Board& b) { b.burst->count = 12; }, true},
    {"burst colour", [](World&, Board& b) { b.burst->color = {255, 255, 255, 255}; }, true},
    {"burst particle size", [](World&, Board& b) { b.burst->particleSize = 0.5f; }, true},
    {"burst speed", [](World&, Board& b) { b.burst->speed = 5; }, true},
    {"burst lifetime", [](World&, Board& b) { b.burst->lifetime = 2; }, true},
    {"burst picture", [](World&, Board& b) { b.burst->image = "images/square"; }, true},
    {"nothing", [](World&, Board&) {}, false},
    {"hidden sprite recoloured", [](World&, Board& b) { b.hidden->color = {0, 0, 0, 255}; }, false},
    {"text under a faded group", [](World& w, Board& b) {
         b.fade->alpha = 0;
         w.create("words", b.group)->add<Text>()->text = "unseen";
     }, true},  // the group's own fade is the change
    {"object outside the picture moved", [](World&, Board& b) { b.far->position.x += 3; }, false},
    {"button made not interactable", [](World&, Board& b) { b.button->interactable = false; }, false},
};
}  // namespace

TEST_F(SdlRedrawTest, EveryDrawnFieldRedrawsAndAPartialRedrawMatchesAWholeOne) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        // A new world, board and pair of screens for each row, so no change builds on an earlier
        // one and no renderer remembers an earlier picture.
        World w;
        Board board(w);
        Screen window(kW, kH), whole(kW, kH);
        ASSERT_TRUE(window.draw(w, Redraw::ChangedAreas)) << "the first picture is always drawn";
        change.make(w, board);
        // The return value alone would not prove the drawing right, so the pixels are compared as
        // well. For the rows marked false that comparison also shows that skipping the draw lost
        // nothing.
        EXPECT_EQ(window.draw(w, Redraw::ChangedAreas), change.drawn);
        whole.draw(w, Redraw::Whole);
        EXPECT_EQ(differing(window.pixels(), whole.pixels()), 0u);
        // A second draw of the same world must find nothing to do, which fails if the renderer
        // does not take note of the state it has just drawn.
        EXPECT_FALSE(window.draw(w, Redraw::ChangedAreas)) << "drawn once, then left alone";
        EXPECT_FALSE(window.draw(w, Redraw::IfChanged));
    }
}

TEST_F(SdlRedrawTest, ChangedAreasCoverOnlyWhatMoved) {
    World w;
    Board board(w);
    Screen window(kW, kH);
    window.draw(w, Redraw::ChangedAreas);
    board.box->gameObject()->position.x += 0.25f;
    ASSERT_TRUE(window.draw(w, Redraw::ChangedAreas));
    long area = 0;
    for (const SDL_Rect& r : window.drawer().drawnAreas()) area += long(r.w) * r.h;
    float ppu = window.drawer().letterbox().pixelsPerUnit();
    // At 36 pixels a unit, the old and new place together are 2.25 x 2 units, or 81 x 72 pixels.
    // With 2 pixels of slack each way the limit is 83 x 74 = 6142, against 230400 for the screen.
    // Areas that overlapped would be counted twice and use up the slack.
    EXPECT_LE(area, long((2.25f * ppu + 2) * (2 * ppu + 2))) << "the box's old and new place, not the screen";
    // The box by itself is 72 x 72 = 5184 pixels. This lower limit keeps an empty list of areas
    // from passing.
    EXPECT_GE(area, long(2 * ppu * 2 * ppu));
}

namespace {
// Adds nothing but a component name of its own; the constructors are inherited, so it is added
// with the same arguments as a Sprite. A renderer that looked for the exact type would miss it.
class BadgeSprite : public Sprite {
public:
    COMPONENT_NAME(BadgeSprite)
    using Sprite::Sprite;
};
}  // namespace

TEST_F(SdlRedrawTest, ASubclassOfASpriteIsDrawnAsASprite) {
    World plain, derived;
    plain.create("s")->add<Sprite>("images/square", Vec2{3, 3})->color = {230, 30, 30, 255};
    derived.create("s")->add<BadgeSprite>("images/square", Vec2{3, 3})->color = {230, 30, 30, 255};
    Screen a(kW, kH), b(kW, kH), empty(kW, kH);
    a.draw(plain, Redraw::Whole);
    b.draw(derived, Redraw::Whole);
    empty.draw(World{}, Redraw::Whole);
    EXPECT_EQ(differing(a.pixels(), b.pixels()), 0u);
    // Two blank pictures would be equal too, so the sprite must also differ from an empty world.
    // It covers 108 x 108 = 11664 pixels, far above the 1000 asked for.
    EXPECT_GT(differing(b.pixels(), empty.pixels()), 1000u);
}

TEST_F(SdlRedrawTest, ASceneChangeLetsGoOfWhatOnlyTheOldSceneDrew) {
    World w;
    // Returns a function that fills a world when the scene is loaded. It copies the two pointers,
    // which stay valid until then because string literals last as long as the program.
    auto scene = [&w](const char* picture, const char* words) {
        return [=](World& world) {
            // Both scenes draw this picture, so its texture should survive the change; the picture
            // of "own" differs between them.
            world.create("shared")->add<Sprite>("images/tile", Vec2{2, 2});
            world.create("own")->add<Sprite>(picture, Vec2{3, 5});
            auto* t = world.create("label")->add<Text>();
            t->text = words;
            t->size = 0.8f;
        };
    };
    w.registerScene("First", scene("images/square", "First words"));
    w.registerScene("Second", scene("images/disc", "Second words"));
    w.loadSceneNow("First");
    Screen window(kW, kH);
    SdlWorldRenderer& drawer = window.drawer();
    // Drawn through the drawer itself so that the time can move on: 10, 20, 30 and 40 in the four
    // draws.
    drawer.draw(w, 10, Redraw::ChangedAreas);
    ASSERT_TRUE(drawer.pictures().holds("images/square"));
    // within a scene, a picture hidden for a while keeps its texture
    w.find("own")->get<Sprite>()->visible = false;
    drawer.draw(w, 20, Redraw::ChangedAreas);
    EXPECT_TRUE(drawer.pictures().holds("images/square"));
    w.find("own")->get<Sprite>()->visible = true;
    drawer.draw(w, 30, Redraw::ChangedAreas);
    const size_t textsBefore = drawer.texts().size();

    w.loadSceneNow("Second");
    // The counter runs on over the renderer's life, so it is read just before the new scene's
    // first draw. The difference of 1 is then the disc alone.
    const int loads = drawer.pictures().loads();
    drawer.draw(w, 40, Redraw::ChangedAreas);
    EXPECT_FALSE(drawer.pictures().holds("images/square")) << "only the old scene drew it";
    EXPECT_TRUE(drawer.pictures().holds("images/disc"));
    EXPECT_TRUE(drawer.pictures().holds("images/tile"));
    EXPECT_EQ(drawer.pictures().loads(), loads + 1) << "the picture both scenes draw is not made again";
    // Each scene has a single label with its own words. An old text left behind would make the
    // count one higher.
    EXPECT_EQ(drawer.texts().size(), textsBefore) << "the old label's text went, the new one's came";

    // and what is drawn after the change is what a fresh renderer draws
    Screen fresh(kW, kH);
    fresh.draw(w, Redraw::Whole);
    EXPECT_EQ(differing(window.pixels(), fresh.pixels()), 0u);
}

// Drawn by software, a picture is a copy at its drawn size; the raster it is copied from is let
// go once no new size has needed it for a while, and made again, the same, when one does.
TEST_F(SdlRedrawTest, ARasterOnlyCopiedFromIsLetGoAndMadeAgainTheSame) {
    World w;
    auto* disc = w.create("disc")->add<Sprite>("images/disc", Vec2{3, 3});
    GameObject* object = w.find("disc");
    // Drawn at 3 x 0.8 = 2.4 units, about 86 pixels. The steps further down are measured against
    // this size.
    object->scale = {0.8f, 0.8f};
    Screen window(kW, kH);
    SdlWorldRenderer& drawer = window.drawer();
    SdlPictureCache& pictures = drawer.pictures();
    const uint64_t later = SdlPictureCache::kKeepSourceMs;
    drawer.draw(w, 1, Redraw::ChangedAreas);
    ASSERT_TRUE(pictures.holdsRaster("images/disc"));
    // The first draw was at time 1, so the raster has now waited one millisecond less than the
    // limit. The draw at later + 1 reaches the limit exactly, and the raster goes.
    drawer.draw(w, later, Redraw::ChangedAreas);
    EXPECT_TRUE(pictures.holdsRaster("images/disc")) << "kept while it may still be wanted at a new size";
    // The alpha changes how the copy is painted but not its size, so the raster is not called for
    // and its waiting time is not started again.
    disc->color.a = 200;  // a change that needs no new copy
    drawer.draw(w, later + 1, Redraw::ChangedAreas);
    EXPECT_FALSE(pictures.holdsRaster("images/disc"));
    EXPECT_TRUE(pictures.holds("images/disc")) << "the copy on screen stays";

    // What a new scale should cost. A mirrored scale counts as a new copy, so it needs the raster
    // as well, although the size is unchanged.
    struct Step {
        Vec2 scale;
        int rasterised;  // times the picture is rasterised for it
        bool bigger;     // rasterised bigger than before
        const char* what;
    };
    // The order counts, as each step starts from the copies and the raster size the earlier ones
    // left. At 36 pixels a unit the disc is drawn about 86, 76, 86, 119 and 162 pixels wide, and
    // the last of these alone asks for a bigger raster.
    const Step steps[] = {
        {{0.8f, 0.8f}, 0, false, "the size it had: its copy, no raster needed"},
        {{0.7f, 0.7f}, 1, false, "pressed: a new copy, from the raster made again"},
        {{-0.8f, 0.8f}, 1, false, "turned round"},
        {{1.1f, 1.1f}, 1, false, "a bounce just past its size: made again as it was"},
        {{1.5f, 1.5f}, 1, true, "shown bigger than ever: rasterised bigger"},
    };
    uint64_t now = later + 2;
    for (const Step& step : steps) {
        object->scale = step.scale;
        // Both counters add up over the renderer's life, so they are read before the draw and the
        // step is judged by the difference.
        const int loads = pictures.loads();
        const long regrown = pictures.regrown();
        drawer.draw(w, now, Redraw::ChangedAreas);
        EXPECT_EQ(pictures.loads(), loads + step.rasterised) << step.what;
        EXPECT_EQ(pictures.regrown(), regrown + (step.bigger ? 1 : 0)) << step.what;
        Screen fresh(kW, kH);
        fresh.draw(w, Redraw::Whole);
        EXPECT_EQ(differing(window.pixels(), fresh.pixels()), 0u) << step.what;
        // Moves the time past the limit, so the raster made for this step is let go and the next
        // step begins without one. The draw is needed although the world is unchanged, since the
        // drawer learns the time from it.
        now += later + 1;
        drawer.draw(w, now, Redraw::ChangedAreas);  // nothing changed for a while
        EXPECT_FALSE(pictures.holdsRaster("images/disc")) << step.what;
        ++now;
    }
}

// Rasters kept between runs: a renderer that reads them back draws what rasterising draws, pixel
// for pixel, rasterises none of them, and a picture whose copy was kept at its drawn size is not
// even read back: the copy is.
TEST_F(SdlRedrawTest, RastersKeptFromAnEarlierRunDrawTheSameAsRasterising) {
    Resources::setRoot(savedRoot_);  // the game's own pictures: gradients, curves, see-through parts
    World w;
    w.create("bg")->add<Sprite>("images/bg1", Vec2{17.78f, 10}, 0);  // a big copy: kept
    w.create("owl")->add<Sprite>("images/owl", Vec2{3, 4}, 1);       // a small one: made again
    w.find("owl")->scale = {-1, 1};
    const std::string folder = (dir_ / "rasters").string();
    const int big = 2;  // a background copy big enough to keep
    // The screens are 1280 x 720, or 72 pixels a unit. The background's copy fills the screen,
    // while the owl's is about 216 x 288.
    Screen plain(kW * big, kH * big), first(kW * big, kH * big), second(kW * big, kH * big);
    plain.draw(w, Redraw::Whole);
    // Has to come before the first draw, as the rasters are kept when they are made. The plain
    // screen gets no folder, so it shows what rasterising alone draws.
    first.drawer().pictures().keepRastersIn(folder);
    first.draw(w, Redraw::Whole);
    EXPECT_EQ(first.drawer().pictures().rasters()->kept(), 2) << "the rasters, as they are made";
    // The draw before this one was at time 0, so the background's copy has now been in use for the
    // full waiting time.
    first.drawer().draw(w, SdlWorldRenderer::kKeepCopyAfterMs, Redraw::Whole);
    EXPECT_EQ(first.drawer().pictures().rasters()->kept(), 3) << "and the background's copy, once it has stayed";
    SdlPictureCache& again = second.drawer().pictures();
    again.keepRastersIn(folder);  // another run
    second.draw(w, Redraw::Whole);
    EXPECT_EQ(again.rasters()->found(), 2) << "the background's copy and the owl's raster";
    EXPECT_EQ(again.rasters()->kept(), 0) << "nothing rasterised again";
    EXPECT_FALSE(again.holdsRaster("images/bg1"));
    EXPECT_TRUE(again.holdsRaster("images/owl"));
    EXPECT_EQ(differing(plain.pixels(), first.pixels()), 0u);
    EXPECT_EQ(differing(plain.pixels(), second.pixels()), 0u);
    // No copy was kept at this size, and the raster was not read while the kept copy served, so
    // this draw has to fetch it from the folder.
    w.find("bg")->scale = {1.1f, 1.1f};  // a size never drawn before: made from the raster read back
    second.draw(w, Redraw::ChangedAreas);
    plain.draw(w, Redraw::Whole);
    EXPECT_EQ(differing(plain.pixels(), second.pixels()), 0u);
}

// A picture wholly under an opaque one is left out: no copy of it is made, and the frame is the
// same as without it. Once the one on top fades or moves, it is drawn again.
TEST_F(SdlRedrawTest, WhatAnOpaquePictureWhollyCoversIsLeftOut) {
    // Both sprites sit in the middle of the world. The one on top is 8 x 5 units and opaque, so
    // the 6 x 4 one below lies wholly inside it.
    auto scene = [](World& w, bool under) {
        if (under) w.create("under")->add<Sprite>("images/disc", Vec2{6, 4}, 0)->color = {230, 30, 30, 255};
        w.create("over")->add<Sprite>("images/square", Vec2{8, 5}, 1)->color = {30, 90, 230, 255};
    };
    World both, alone;
    scene(both, true);
    scene(alone, false);
    Screen window(kW, kH), only(kW, kH);
    window.draw(both, Redraw::ChangedAreas);
    only.draw(alone, Redraw::Whole);
    EXPECT_EQ(differing(window.pixels(), only.pixels()), 0u);
    // The second world does not have the lower sprite at all, so equal counts mean that no copy
    // was made for it.
    EXPECT_EQ(window.drawer().scaledCopies(), only.drawer().scaledCopies()) << "no copy of what does not show";

    struct Step {
        const char* what;
        std::function<void(GameObject& over)> change;
        bool underShows;
    };
    // Moved to x 2, the upper sprite covers -2 to 6 while the lower one spans -3 to 3, which
    // uncovers the strip from -3 to -2. Each showing step is followed by a hiding one, so both
    // directions are tried on the same renderer.
    const Step steps[] = {
        {"faded", [](GameObject& o) { o.get<Sprite>()->color.a = 128; }, true},
        {"opaque again", [](GameObject& o) { o.get<Sprite>()->color.a = 255; }, false},
        {"moved aside", [](GameObject& o) { o.position.x = 2; }, true},
        {"back on top", [](GameObject& o) { o.position.x = 0; }, false},
    };
    for (const Step& step : steps) {
        // The same change goes to both worlds, so that any difference between their pictures comes
        // from the lower sprite.
        step.change(*both.find("over"));
        step.change(*alone.find("over"));
        EXPECT_TRUE(window.draw(both, Redraw::ChangedAreas)) << step.what;
        only.draw(alone, Redraw::Whole);
        EXPECT_EQ(differing(window.pixels(), only.pixels()) > 0, step.underShows) << step.what;
        // A renderer without a history shows whether the partial redraw left old pixels behind.
        Screen fresh(kW, kH);
        fresh.draw(both, Redraw::Whole);
        EXPECT_EQ(differing(window.pixels(), fresh.pixels()), 0u) << step.what;
    }
}

// A small picture shown over the whole screen (a publisher's 640 x 360 background at full screen)
// is scaled as each area is painted, not kept at its drawn size: redrawn in parts it is still the
// whole picture, turned and tinted as a copy would be, and no screen-sized copy of it is made.
TEST_F(SdlRedrawTest, ASmallPictureShownBigIsScaledAreaByAreaAndRedrawsLikeTheWholeOne) {
    RgbaImage small{16, 9, {}};
    // Each pixel gets a colour of its own from its column and row. The largest values are 15 x 16
    // = 240 and 8 x 28 = 224, and blue falls no lower than 200 - 120 = 80, so each fits a byte.
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            small.rgba.insert(small.rgba.end(), {Uint8(x * 16), Uint8(y * 28), Uint8(200 - x * 8), 255});
    // Gives a source pixel as the screen stores it, alpha first. The pixel at 15, 8 has red 240,
    // green 224 and blue 80, which makes 0xFFF0E050.
    auto argb = [&](int x, int y) {
        const unsigned char* p = &small.rgba[size_t((y * small.width + x) * 4)];
        return Uint32(0xFF000000u | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2]);
    };
    World w;
    const std::string name = w.pictures().add(small);
    GameObject* back = w.create("back");
    back->add<Sprite>(name, Vec2{17.78f, 10}, 0);
    GameObject* mover = w.create("mover");
    mover->add<Sprite>("images/disc", Vec2{1, 1}, 1)->color = {250, 250, 250, 255};
    Screen window(kW, kH);
    window.draw(w, Redraw::ChangedAreas);
    // A copy at the screen's size would take 640 x 360 x 4 = 921600 bytes, four times this limit.
    // The small disc's copy, about 36 x 36 pixels, fits well under it.
    EXPECT_LT(window.drawer().scaledCopyBytes(), long(kW) * kH) << "no copy of it at the screen's size";
    EXPECT_EQ(window.pixels().front(), argb(0, 0)) << "its corner is its own corner pixel";
    EXPECT_EQ(window.pixels().back(), argb(15, 8));

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The changes add up on the same world: the last step is tinted, turned round and faded at
    // once.
    const Step steps[] = {
        {"something moves over it", [&] { mover->position = {3.3f, -1.7f}; }},
        {"and again", [&] { mover->position = {-6.1f, 2.2f}; }},
        {"tinted", [&] { back->get<Sprite>()->color = {255, 128, 64, 255}; }},
        {"turned round", [&] { back->scale = {-1, 1}; }},
        {"faded", [&] { back->get<Sprite>()->color.a = 100; }},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_TRUE(window.draw(w, Redraw::ChangedAreas)) << step.what;
        Screen whole(kW, kH);
        whole.draw(w, Redraw::Whole);
        EXPECT_EQ(differing(window.pixels(), whole.pixels()), 0u) << step.what;
    }
    // The colour and opacity are put back but the scale stays at -1, so the top left of the screen
    // now shows the source's top right pixel, 15, 0.
    back->get<Sprite>()->color = {255, 255, 255, 255};
    window.draw(w, Redraw::ChangedAreas);
    EXPECT_EQ(window.pixels().front(), argb(15, 0)) << "turned round, its other corner";
}

// On a taller window the screen-space UI sits on the bars; redrawn there in parts it is still the
// whole picture, and the world beside it stays cut off at the picture's edge.
TEST_F(SdlRedrawTest, ScreenSpaceUiOverTheBarsRedrawsLikeTheWorld) {
    World w;
    Board board(w);
    // The picture is 16:9, so at this size it is 640 x 360 with a bar of 60 pixels above and
    // below. The size is set before the canvas is laid out.
    w.setScreenSize({640, 480});
    GameObject* canvas = w.create("Canvas");
    canvas->add<Canvas>();
    GameObject* ui = w.create("ui", canvas);
    ui->add<Sprite>("images/disc", Vec2{1.5f, 1.5f}, 6)->color = {255, 200, 0, 255};
    auto* place = ui->add<CanvasItem>(Vec2{0.5f, 1}, Vec2{0, -40});
    canvas->get<Canvas>()->layout();
    Screen window(640, 480), whole(640, 480);
    window.draw(w, Redraw::ChangedAreas);
    for (float dx : {30.0f, 60.0f, 400.0f}) {
        place->offset.x = dx;
        // No world frame runs in this test, so the layout is called by hand after the offset
        // changes.
        canvas->get<Canvas>()->layout();
        // The box is 2 units tall, so at this height it spans 3.5 to 5.5 while the picture ends at
        // 5. After the first pass it stays there and just the UI moves.
        board.box->gameObject()->position.y = 4.5f;  // half off the picture's top
        EXPECT_TRUE(window.draw(w, Redraw::ChangedAreas));
        whole.draw(w, Redraw::Whole);
        EXPECT_EQ(differing(window.pixels(), whole.pixels()), 0u) << dx;
    }
}

// The selected multiplication box breathes by its sprite's size: each step of it is drawn.
TEST_F(SdlRedrawTest, AGlowingBoxIsDrawnInEveryFrameItChanges) {
    World w;
    Board board(w);
    GameObject* o = w.create("box7");
    o->position = {4, 2};
    o->add<Sprite>("images/square", Vec2{2, 2}, 2);
    o->add<Animator>("box", std::vector<std::string>{"idle", "glowing"})->play("glowing");
    o->add<BoxGlow>();
    // Twice the usual size, 72 pixels a unit, so that smaller steps of the box's size reach the
    // pixels.
    Screen window(1280, 720), whole(1280, 720);
    window.draw(w, Redraw::ChangedAreas);
    whole.draw(w, Redraw::Whole);
    auto before = whole.pixels();
    int changedFrames = 0;
    for (int frame = 0; frame < 90; ++frame) {
        w.frame(1 / 60.0);
        bool drew = window.draw(w, Redraw::ChangedAreas);
        whole.draw(w, Redraw::Whole);
        auto now = whole.pixels();
        // Whether the frame changed is read from two whole pictures in a row, apart from what the
        // window reports. The two must agree both ways: a missed change fails, and so does a
        // redraw that alters no pixel.
        bool changed = differing(now, before) > 0;
        changedFrames += changed;
        EXPECT_EQ(drew, changed) << "frame " << frame;
        // Stops at the first wrong frame, since a stale area would go on failing in the frames
        // after it.
        ASSERT_EQ(differing(window.pixels(), now), 0u) << "frame " << frame;
        before = std::move(now);
    }
    // Out of 90 frames, or 1.5 seconds. Without this a glow that stood still would pass all the
    // checks above.
    EXPECT_GT(changedFrames, 60) << "the glow changes the picture in most frames";
}

// A level chosen, the loading bar, the question, a right answer with its burst and the owl's nod:
// in every frame the window's picture, redrawn in parts, is the picture drawn whole.
TEST(SdlRedrawScene, PlayedThroughTheWindowMatchesWholePicturesEveryFrame) {
    GameScene s;
    Screen window(kW, kH), whole(kW, kH);
    // Plays the given time frame by frame and returns how many frames the window redrew. The half
    // added rounds to the nearest frame, so 3.2 seconds gives 192. It returns at the first
    // mismatch, as ADD_FAILURE does not stop the test and could report the same fault in each
    // later frame.
    auto check = [&](double seconds) {
        int frames = int(seconds * 60 + 0.5), redrawn = 0;
        for (int i = 0; i < frames; ++i) {
            s.advance(GameApp::kFrame);
            redrawn += window.draw(s.world(), Redraw::ChangedAreas);
            whole.draw(s.world(), Redraw::Whole);
            size_t off = differing(window.pixels(), whole.pixels());
            if (off) {
                ADD_FAILURE() << off << " pixels differ at " << s.world().time() << " s";
                return redrawn;
            }
        }
        return redrawn;
    };
    window.draw(s.world(), Redraw::ChangedAreas);
    // Lets the level screen settle without drawing. One redraw is allowed in the check that
    // follows, because the window last drew before this half second.
    s.advance(0.5);
    EXPECT_LE(check(0.5), 1) << "the level screen at rest draws nothing";
    s.app().chooseLevel(6);
    EXPECT_GT(check(3.2), 100) << "the loading bar and the question coming in";
    auto* vars = s.component<AnswerVars>("GameManager");
    ASSERT_NE(vars, nullptr);
    GameObject* right = nullptr;
    // The answer buttons are children of this object; the right one is found by comparing its
    // number with the question's answer, so the test holds whichever question comes up.
    for (GameObject* b : s.find("groupObject")->children())
        if (auto* t = b->get<NewTouch>(); t && t->answerNumber == vars->correctAnswer) right = b;
    ASSERT_NE(right, nullptr);
    s.tap(right);
    EXPECT_GT(check(1.5), 30) << "the answer's feedback";
}

// Text from outside (an ad network's title) is shrunk to its fit width when it is wider, on small
// and big windows alike, and a line that fits is drawn as it is.
TEST(SdlTextFit, ALineWiderThanItsFitWidthIsDrawnWithinItAndANarrowOneAsItIs) {
    // The widths are in world units. The second text has accents and a long dash, so characters of
    // more than one byte are measured too.
    struct Case {
        const char* text;
        float fitWidth;
        bool shrunk;
    } cases[] = {
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 7.6f, true},
        {"Ünïcödé Wörd Wöods — Ünïcödé Wörd Wöods", 7.6f, true},
        {"Word Woods", 7.6f, false},
    };
    const std::pair<int, int> screens[] = {{640, 360}, {1920, 1080}};
    for (auto& [sw, sh] : screens) {
        // Gives 36 pixels a unit on the small screen and 108 on the big one. The 7.6 units are
        // therefore about 274 and 821 pixels.
        const float ppu = float(sh) / 10;  // the picture is 10 units tall
        for (auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(sw));
            World w;
            w.setScreenSize({float(sw), float(sh)});
            // The blank screen draws the world before the text is added, so whatever differs in
            // the other one is the text.
            Screen blank(sw, sh), drawn(sw, sh);
            blank.draw(w, Redraw::Whole);
            auto* t = w.create("Title")->add<Text>();
            t->text = c.text;
            t->size = 0.75f;
            t->color = {255, 255, 255, 255};
            t->fitWidth = c.fitWidth;
            drawn.draw(w, Redraw::Whole);
            auto before = blank.pixels(), after = drawn.pixels();
            // Starts with the two edges the wrong way round. If no pixel differs they stay so, and
            // the assertion after the loop reports that nothing was drawn.
            int left = sw, right = -1;
            for (size_t i = 0; i < after.size(); ++i)
                if (after[i] != before[i]) {
                    // The pixels are stored row after row, so the remainder by the screen's width
                    // is the column.
                    left = std::min(left, int(i % size_t(sw)));
                    right = std::max(right, int(i % size_t(sw)));
                }
            ASSERT_GE(right, left) << "the text is drawn";
            const float width = float(right - left + 1) / ppu;
            // Two pixels of slack for the soft edges of the letters, turned into units.
            EXPECT_LE(width, c.fitWidth + 2 / ppu);
            if (c.shrunk) {
                // Shrinking too far fails as well: the line must fill more than 6.84 of the 7.6
                // units.
                EXPECT_GT(width, c.fitWidth * 0.9f) << "shrunk to the width, not below it";
            } else {
                // The short line stays under 5.32 units, so one stretched to the fit width would
                // be noticed.
                EXPECT_LT(width, c.fitWidth * 0.7f);
            }
        }
    }
}
