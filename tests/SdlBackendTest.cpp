// The SDL back-end without a display: screenshots on the offscreen driver, sound on a machine
// without a sound card.
#if __has_include(<SDL.h>)  // only once the tests link the SDL back-end

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/ui/AlphaGroup.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItem.h"
#include "engine/core/Log.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/SdlLetterbox.h"
#include "engine/sdl/SdlTextCache.h"

namespace fs = std::filesystem;

namespace {
// Tests the SDL back-end by its results. Small worlds are saved as PNG files through
// SdlFrontEnd::screenshot, read back, and compared by colour at chosen world points; generated
// sounds are played through SdlAudioDevice, which is then asked what is sounding. The fixture
// points Resources at a temporary folder for each test and restores the old root afterwards.
// SdlLetterbox supplies the pixel for a world point, so its own mapping has a separate round-trip
// test. Single colours are compared with a tolerance, but whole pictures must match exactly, which
// needs the same world to draw the same pixels each time.
constexpr int kW = 320, kH = 180;

struct Rgb {
    int r, g, b;
};

// Pixels are stored row after row without padding, so the index is y * width + x. An image that
// could not be read stays 0 by 0.
struct Picture {
    int width = 0, height = 0;
    std::vector<Uint32> pixels;  // ARGB
    // Shifts each channel down and masks it: 0xFFE61E1E gives 230, 30, 30. There is no range
    // check, so the point must lie inside the picture.
    Rgb at(int x, int y) const {
        Uint32 p = pixels[size_t(y * width + x)];
        return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
    }
    // The pixel under a world point when the picture fills the image.
    Rgb atWorld(Vec2 world) const {
        // Uses the image's own size, so the same world point is found in tall and wide images that
        // have bars.
        Vec2 px = SdlLetterbox(width, height).toPixels(world);
        return at(int(px.x), int(px.y));
    }
    // Compares size and each pixel, which lets a test say that two worlds look exactly alike.
    bool operator==(const Picture&) const = default;
};

// The tolerance applies to each channel by itself and absorbs rounding from scaling and blending:
// a red of 230 accepts 218 to 242.
bool near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pictures and sounds of the test's own, so these tests do not depend on the game's art.
class SdlBackendTest : public ::testing::Test {
protected:
    // The process id keeps test programs that run side by side out of each other's folder. The old
    // root is saved before it is replaced, and the log is taken so that earlier lines do not count
    // in a test that reads it.
    void SetUp() override {
        savedRoot_ = Resources::root();
        dir_ = fs::temp_directory_path() / ("brightowl-sdl-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "images");
        fs::create_directories(dir_ / "audio");
        // a plain white square, so the sprite's tint is the colour seen
        std::ofstream(dir_ / "images/square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" fill="#ffffff"/></svg>)";
        Resources::setRoot(dir_.string());
        Log::take();
    }
    // The resource root is shared by the whole process, so it has to be put back for tests that
    // run later.
    void TearDown() override {
        Resources::setRoot(savedRoot_);
        fs::remove_all(dir_);
    }

    // Goes through a real PNG file, so saving is tested along with drawing. Each call overwrites
    // the same file, and the pixels are copied out, so pictures from several calls can be
    // compared.
    Picture shoot(World& world, int w = kW, int h = kH) {
        std::string path = (dir_ / "shot.png").string();
        EXPECT_TRUE(SdlFrontEnd::screenshot(world, path, w, h));
        Picture pic;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            ADD_FAILURE() << "screenshot unreadable: " << IMG_GetError();
            return pic;
        }
        // The loaded surface may have another pixel layout; Picture::at relies on ARGB in one
        // 32-bit value.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        pic.width = s->w;
        pic.height = s->h;
        for (int y = 0; y < s->h; ++y) {
            // Rows are pitch bytes apart, which can be more than width * 4, so the step is made in
            // bytes and only the w real pixels are copied.
            auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            pic.pixels.insert(pic.pixels.end(), row, row + s->w);
        }
        SDL_FreeSurface(s);
        return pic;
    }

    // Makes a 2 by 2 unit square. The position is set in world terms after the parent is given, so
    // `at` means the same with or without a parent.
    static Sprite* square(World& w, const std::string& name, Vec2 at, Color c, int order = 0, GameObject* parent = nullptr) {
        GameObject* o = w.create(name, parent);
        o->setWorldPosition(at);
        auto* s = o->add<Sprite>("images/square", Vec2{2, 2}, order);
        s->color = c;
        return s;
    }

    static size_t distinctColours(const Picture& p) {
        return std::set<Uint32>(p.pixels.begin(), p.pixels.end()).size();
    }

    // Writes a 440 Hz tone as 16-bit mono PCM. Two seconds make 44100 frames, or 88200 bytes of
    // samples. The numbers go out in the machine's own byte order, while WAV expects
    // little-endian.
    void writeWav(const std::string& resource, double seconds) {
        const int rate = 22050;
        auto frames = uint32_t(rate * seconds);
        std::vector<int16_t> samples(frames);
        for (uint32_t i = 0; i < frames; ++i) samples[i] = int16_t(8000 * std::sin(2 * 3.14159265 * 440 * i / rate));
        std::ofstream f(Resources::file(resource, ".wav"), std::ios::binary);
        auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
        uint32_t bytes = frames * 2;
        f.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and
        // 8 for the data chunk's header make 36, plus the samples.
        u32(36 + bytes);
        f.write("WAVEfmt ", 8);
        u32(16);
        // PCM format, then one channel. A mono 16-bit frame takes 2 bytes, so the byte rate below
        // is 22050 * 2 = 44100.
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        f.write("data", 4);
        u32(bytes);
        f.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(bytes));
    }

    fs::path dir_;
    std::string savedRoot_;
};

// The tints given to sprites; the Rgb values below are the same colours as expected in the
// picture, so the two lines must change together.
const Color kRed{230, 30, 30, 255}, kGreen{30, 200, 60, 255}, kBlue{30, 60, 230, 255};
const Rgb kRedPx{230, 30, 30}, kGreenPx{30, 200, 60}, kBluePx{30, 60, 230};
}  // namespace

TEST_F(SdlBackendTest, ScreenshotPlacesTintedSpritesAndTextAndChangesWithTheWorld) {
    World a;
    square(a, "left", {-4, 2}, kRed);
    GameObject* label = a.create("label");
    label->position = {3, -2};
    auto* t = label->add<Text>();
    t->text = "Bright Owl";
    t->size = 1;
    t->color = {255, 255, 255, 255};
    Picture pa = shoot(a);
    ASSERT_EQ(pa.width, kW);
    ASSERT_EQ(pa.height, kH);
    EXPECT_GT(distinctColours(pa), 20u) << "text is anti-aliased, so a blank image has few colours";
    EXPECT_TRUE(near(pa.atWorld({-4, 2}), kRedPx));
    // A spot clear of both the square and the text, used as the reference for undrawn areas in
    // both worlds.
    Rgb background = pa.atWorld({4, -4.5f});
    EXPECT_FALSE(near(background, kRedPx));
    EXPECT_TRUE(near(pa.atWorld({4, 2}), background)) << "the sprite must not be mirrored";

    World b;
    square(b, "right", {4, 2}, kBlue);
    Picture pb = shoot(b);
    EXPECT_NE(pa, pb);
    EXPECT_TRUE(near(pb.atWorld({4, 2}), kBluePx));
    EXPECT_TRUE(near(pb.atWorld({-4, 2}), background));
}

TEST_F(SdlBackendTest, PictureIsLetterBoxedIntoOtherShapes) {
    World w;
    // The centre is half a unit inside the corner and the square reaches one unit from it, so half
    // a unit sticks out over each of the two edges.
    square(w, "corner", {-Camera::kHalfWidth + 0.5f, Camera::kHalfHeight - 0.5f}, kGreen);
    // a tall output: bars above and below the 16:9 picture
    Picture tall = shoot(w, 180, 320);
    SdlLetterbox box(180, 320);
    EXPECT_EQ(box.width(), 180);
    EXPECT_GT(box.y(), 0);
    // Column 90 is the middle of the 180-pixel width. Row 2 lies in the upper bar and the other
    // point in the middle of the picture.
    Rgb bar = tall.at(90, 2), picture = tall.at(90, box.y() + box.height() / 2);
    EXPECT_FALSE(near(bar, picture)) << "bars and picture background should differ";
    EXPECT_TRUE(near(tall.at(90, 317), bar));
    EXPECT_TRUE(near(tall.atWorld({-Camera::kHalfWidth + 0.5f, Camera::kHalfHeight - 0.5f}), kGreenPx));
    // the sprite sticks out past the picture's corner but is cut off there, not drawn onto the bar
    EXPECT_TRUE(near(tall.at(1, box.y() - 2), bar));

    // A 16:9 picture 100 pixels high is about 178 wide, so in 400 pixels the bars are now at the
    // sides, and x = 3 lies in the left one.
    Picture wide = shoot(w, 400, 100);
    EXPECT_TRUE(near(wide.atWorld({-Camera::kHalfWidth + 0.5f, Camera::kHalfHeight - 0.5f}), kGreenPx));
    EXPECT_TRUE(near(wide.at(3, 50), bar));
}

// The screen-space UI keeps to the window's edges: on a taller window its top-anchored items sit on
// what is the bar for the world, and the world beside them is still cut off at the picture.
TEST_F(SdlBackendTest, CanvasItemsReachTheWindowEdgesPastThePicture) {
    World w;
    GameObject* canvas = w.create("Canvas");
    canvas->add<Canvas>();
    Sprite* ui = square(w, "ui", {0, 0}, kRed, 5, canvas);
    ui->size = {1, 1};
    // Anchored to the middle of the top edge and moved 40 down from it, so the item belongs to the
    // window and not to the world's picture.
    ui->gameObject()->add<CanvasItem>(Vec2{0.5f, 1}, Vec2{0, -40});
    square(w, "world", {-Camera::kHalfWidth + 0.5f, Camera::kHalfHeight - 0.5f}, kGreen);
    Picture tall = shoot(w, 320, 320);
    // A 16:9 picture 320 wide is 180 high, which leaves bars of 70 pixels above and below.
    SdlLetterbox box(320, 320);
    ASSERT_GT(box.y(), 40);
    EXPECT_TRUE(near(tall.at(160, 8), kRedPx)) << "anchored to the window's top edge, on the bar";
    // Just above the picture's left corner, where the part of the green square that sticks out
    // would land if it were not cut off.
    EXPECT_FALSE(near(tall.at(2, box.y() - 2), kGreenPx)) << "the world stays inside the picture";
    EXPECT_TRUE(near(tall.atWorld({-Camera::kHalfWidth + 0.5f, Camera::kHalfHeight - 0.5f}), kGreenPx));
    EXPECT_EQ(w.screenSize(), (Vec2{1280, 720})) << "the screenshot's shape is not kept";
}

TEST_F(SdlBackendTest, LetterboxMapsPixelsAndWorldBothWays) {
    // One shape that fits exactly, one with bars above and below, and one with bars at the sides.
    for (auto [w, h] : {std::pair{1280, 720}, {1000, 1000}, {2560, 1080}}) {
        SdlLetterbox box(w, h);
        // World y grows upwards and pixel y downwards, so the picture's first pixel must map to
        // minus half the width and plus half the height.
        Vec2 topLeft = box.toWorld({float(box.x()), float(box.y())});
        EXPECT_NEAR(topLeft.x, -Camera::kHalfWidth, 0.02f) << w << "x" << h;
        EXPECT_NEAR(topLeft.y, Camera::kHalfHeight, 0.02f) << w << "x" << h;
        Vec2 p = box.toPixels({2.5f, -1.25f});
        Vec2 back = box.toWorld(p);
        EXPECT_NEAR(back.x, 2.5f, 1e-3f);
        EXPECT_NEAR(back.y, -1.25f, 1e-3f);
        EXPECT_NEAR(box.pixelsPerUnit() * 2 * Camera::kHalfHeight, float(box.height()), 1e-3f);
    }
}

TEST_F(SdlBackendTest, DrawingOrderFollowsOrderThenCreation) {
    World w;
    // Created before the blue square that has the lower order, so drawing by creation alone would
    // put blue on top and fail.
    square(w, "high", {0, 0}, kRed, 5);
    square(w, "low", {0, 0}, kBlue, 1);
    square(w, "pairA", {4, 0}, kBlue, 2);
    square(w, "pairB", {4, 0}, kGreen, 2);
    Picture p = shoot(w);
    EXPECT_TRUE(near(p.atWorld({0, 0}), kRedPx)) << "higher order draws on top even when created first";
    EXPECT_TRUE(near(p.atWorld({4, 0}), kGreenPx)) << "at equal order the later object draws on top";
}

TEST_F(SdlBackendTest, FadedInactiveAndHiddenThingsAreNotDrawn) {
    World empty;
    // An empty world gives the reference picture; one exact comparison then covers all four
    // squares below.
    Picture none = shoot(empty);

    World w;
    GameObject* faded = w.create("faded");
    faded->add<AlphaGroup>(0.0f);
    square(w, "child", {-4, 0}, kRed, 0, faded);
    square(w, "off", {0, 0}, kRed)->gameObject()->setActive(false);
    square(w, "hidden", {4, 0}, kRed)->visible = false;
    GameObject* flat = square(w, "flat", {0, 3}, kRed)->gameObject();
    // With a scale of 0 across, the square has no width left, and drawing must cope with that and
    // leave no trace.
    flat->scale = {0, 1};
    EXPECT_EQ(shoot(w), none);

    // half alpha on a grandparent blends half way
    World h;
    GameObject* top = h.create("top");
    top->add<AlphaGroup>(0.5f);
    GameObject* mid = h.create("mid", top);
    square(h, "leaf", {0, 0}, {255, 255, 255, 255}, 0, mid);
    // White at half alpha lands midway between background and 255: a background of 20 gives about
    // 137. If the alpha did not reach the grandchild, the result would be 255.
    Rgb bg = none.atWorld({0, 0}), half = shoot(h).atWorld({0, 0});
    EXPECT_NEAR(half.r, (bg.r + 255) / 2, 6);
    EXPECT_NEAR(half.b, (bg.b + 255) / 2, 6);
}

TEST_F(SdlBackendTest, DivisionAndMultiplicationSignsRender) {
    // Asked of the font directly, because a replacement box drawn for a missing glyph would also
    // change the picture below.
    EXPECT_TRUE(SdlTextCache::canShow("12 ÷ 4 = 3, 2 × 3 = 6, 7 − 2 = 5"));
    EXPECT_FALSE(SdlTextCache::canShow("\xEE\x80\x80")) << "a private-use character has no glyph, so the check can fail";

    World blank;
    Picture none = shoot(blank);
    World w;
    auto* t = w.create("sign")->add<Text>();
    t->text = "÷";
    t->size = 2;
    Picture sign = shoot(w);
    EXPECT_NE(sign, none);
    // the sign's dots sit above and below its bar, all near the object's position
    EXPECT_FALSE(near(sign.atWorld({0, 0}), none.atWorld({0, 0}), 40));
}

TEST_F(SdlBackendTest, WrappedTextBreaksIntoLinesCentredOnTheObject) {
    World one, wrapped;
    // Both worlds get the same text and wrap width; only the wrap flag differs, so any difference
    // in shape comes from wrapping.
    for (World* w : {&one, &wrapped}) {
        auto* t = w->create("t")->add<Text>();
        t->text = "one two three four five six seven";
        t->size = 0.8f;
        t->color = {255, 255, 255, 255};
        t->wrap = w == &wrapped;
        t->wrapWidth = 5;
    }
    // Lists the rows, top to bottom, that hold at least one bright pixel. The limit of 200 leaves
    // out the background and faint edges; the break enters each row once.
    auto inkRows = [](const Picture& p) {
        std::vector<int> rows;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.at(x, y).r > 200) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    // Gives the leftmost and rightmost bright columns. Without any ink it would return the width
    // and -1, so the rows are checked for being empty first.
    auto inkColumns = [](const Picture& p) {
        int lo = p.width, hi = -1;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (p.at(x, y).r > 200) lo = std::min(lo, x), hi = std::max(hi, x);
        return std::pair{lo, hi};
    };
    Picture p1 = shoot(one), p2 = shoot(wrapped);
    auto r1 = inkRows(p1), r2 = inkRows(p2);
    ASSERT_FALSE(r1.empty());
    ASSERT_FALSE(r2.empty());
    EXPECT_GT(r2.back() - r2.front(), 2 * (r1.back() - r1.front())) << "wrapping makes the block taller";
    auto [lo, hi] = inkColumns(p2);
    // Turns the wrap width of 5 units into pixels for this image size; 2 pixels more are allowed
    // for rounding.
    float ppu = SdlLetterbox(kW, kH).pixelsPerUnit();
    EXPECT_LE(float(hi - lo), 5 * ppu + 2) << "lines stay within the wrap width";
    EXPECT_NEAR((lo + hi) / 2.0, kW / 2.0, 3) << "centred horizontally";
    EXPECT_NEAR((r2.front() + r2.back()) / 2.0, kH / 2.0, 4) << "centred vertically";
}

TEST_F(SdlBackendTest, MissingPictureDrawsAStandInAndIsReportedOnce) {
    World blank;
    Picture none = shoot(blank);
    World w;
    w.create("ghost")->add<Sprite>("images/not_drawn_yet", Vec2{4, 3});
    Picture first = shoot(w);
    // The second shot of the same world must look the same and must not add another line to the
    // log.
    Picture second = shoot(w);
    EXPECT_FALSE(near(first.atWorld({0, 0}), none.atWorld({0, 0})));
    EXPECT_EQ(first, second);
    int mentions = 0;
    // Each comparison adds 1 for a line that names the picture and 0 otherwise, so the sum is the
    // number of reports.
    for (auto& line : Log::take()) mentions += line.find("images/not_drawn_yet") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

TEST_F(SdlBackendTest, ParticlesFlyOutAndAreGoneAfterTheirLifetime) {
    World blank;
    Picture none = shoot(blank);
    World w;
    GameObject* o = w.create("burst");
    auto* b = o->add<ParticleBurst>();
    b->image = "images/square";
    // A fixed seed gives the same particles on each run, so the check that the centre is empty
    // cannot depend on chance.
    b->seed = 42;
    b->lifetime = 1;
    b->speed = 4;
    // Set by hand to half the lifetime, so no frames need to run. Later 1.01 puts it just past the
    // end.
    b->elapsed = 0.5f;
    Picture mid = shoot(w);
    EXPECT_NE(mid, none);
    EXPECT_TRUE(near(mid.atWorld({0, 0}), none.atWorld({0, 0}))) << "particles have left the centre";
    b->elapsed = 1.01f;
    EXPECT_EQ(shoot(w), none);
}

TEST_F(SdlBackendTest, ScreenshotRefusesBadSizesAndUnwritablePaths) {
    World w;
    square(w, "s", {0, 0}, kRed);
    EXPECT_FALSE(SdlFrontEnd::screenshot(w, (dir_ / "x.png").string(), 0, 100));
    // The folders in this path do not exist and the screenshot is not expected to create them; it
    // must report failure by its return value.
    EXPECT_FALSE(SdlFrontEnd::screenshot(w, (dir_ / "no/such/folder/x.png").string(), 64, 36));
}

TEST_F(SdlBackendTest, AudioDeviceWorksWithoutASoundCard) {
    // Two seconds are long enough that the sounds are still playing while the checks run.
    writeWav("audio/beep", 2.0);
    World w;
    auto owned = std::make_unique<SdlAudioDevice>();
    // The world takes over the device in the next step, so this plain pointer is kept for the
    // questions below and is valid only as long as the world keeps the device.
    SdlAudioDevice* device = owned.get();
    w.setAudioDevice(std::move(owned));
    ASSERT_TRUE(device->open()) << "the silent driver should always open";

    auto clip = AudioClip::load("audio/beep");
    ASSERT_TRUE(clip);
    auto* music = w.create("music")->add<AudioSource>(clip, true);
    auto* fx = w.create("fx")->add<AudioSource>(clip);
    music->setVolume(0.5f);
    music->play();
    fx->play();
    EXPECT_TRUE(device->sounding(*music));
    EXPECT_TRUE(device->sounding(*fx));
    EXPECT_NE(music->channel, fx->channel) << "each source has a channel of its own";
    // SDL_mixer's full volume is 128, so 0.5 must give 64, and 0.25 below must give 32.
    EXPECT_EQ(device->channelVolume(*music), MIX_MAX_VOLUME / 2);
    fx->setVolume(0.25f);
    EXPECT_EQ(device->channelVolume(*fx), MIX_MAX_VOLUME / 4);

    fx->stop();
    EXPECT_FALSE(device->sounding(*fx));
    EXPECT_TRUE(device->sounding(*music)) << "stopping one source leaves the others";

    // a destroyed source gives its channel back, and another source can take it
    int freed = music->channel;
    w.destroy(music->gameObject());
    w.frame(0.016);
    std::vector<AudioSource*> more;
    // Forty sources are more than SDL_mixer's eight default channels, so the device has to provide
    // more, and one of them should get the freed number.
    for (int i = 0; i < 40; ++i) {
        more.push_back(w.create("extra" + std::to_string(i))->add<AudioSource>(clip));
        more.back()->play();
    }
    bool reused = false;
    for (auto* s : more) {
        EXPECT_TRUE(device->sounding(*s)) << "more sources than the first channels still sound";
        reused = reused || s->channel == freed;
    }
    EXPECT_TRUE(reused);

    // a clip whose file went away is skipped, not fatal
    auto broken = std::make_shared<AudioClip>(*clip);
    broken->file = (dir_ / "audio/gone.wav").string();
    auto* odd = w.create("odd")->add<AudioSource>(broken);
    odd->play();
    EXPECT_FALSE(device->sounding(*odd));
    w.frame(0.016);
}

TEST_F(SdlBackendTest, AudioHeldUntilStartPlaysWhatIsStillDue) {
    writeWav("audio/beep", 2.0);
    World w;
    // With false the device holds sounds back until start() is called; play and stop before that
    // only decide what is still due.
    auto owned = std::make_unique<SdlAudioDevice>(false);
    SdlAudioDevice* device = owned.get();
    w.setAudioDevice(std::move(owned));
    auto clip = AudioClip::load("audio/beep");
    ASSERT_TRUE(clip);
    auto* voice = w.create("voice")->add<AudioSource>(clip);
    auto* cancelled = w.create("cancelled")->add<AudioSource>(clip);
    auto* gone = w.create("gone")->add<AudioSource>(clip);
    voice->play();
    cancelled->play();
    cancelled->stop();
    gone->play();
    // Destroyed while its sound is still waiting, so start() must not reach for a source that no
    // longer exists.
    w.destroy(gone->gameObject());
    // The 0.1 seconds are well within the two-second clip, so the voice is still due when the
    // device starts.
    w.frame(0.1);
    EXPECT_FALSE(device->sounding(*voice));
    device->start();
    EXPECT_TRUE(device->sounding(*voice));
    EXPECT_FALSE(device->sounding(*cancelled));
}

#endif
