// Pictures from bytes: PNG and JPEG decoded within size caps and a work budget, scaled down to
// their slot, kept within the store's budget; PNG written back, run-time pictures
// drawn by name, a missing picture drawn once it appears; whole files in the data folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/DataFile.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/core/Log.h"
#include "engine/pictures/PictureStore.h"
#include "engine/pictures/Pictures.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlFrontEnd.h"
#include "engine/sdl/DesktopImageCodec.h"
#include "engine/sdl/SdlLetterbox.h"
#include "engine/sdl/SdlPictureCache.h"
#include "HostilePictures.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {
RgbaImage solid(int w, int h, unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255) {
    // Four bytes a pixel. The sizes are widened before they are multiplied, so the product is not
    // computed in int.
    RgbaImage p{w, h, std::vector<unsigned char>(size_t(w) * size_t(h) * 4)};
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = r;
        p.rgba[i + 1] = g;
        p.rgba[i + 2] = b;
        p.rgba[i + 3] = a;
    }
    return p;
}

Bytes png(const RgbaImage& p) {
    Bytes out;
    std::string error;
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so fits only
    // functions returning void. After a failure the caller gets whatever is in out.
    EXPECT_TRUE(Pictures::encodePng(p, out, error)) << error;
    return out;
}

Bytes jpeg(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 20, 120, 220, 255));
    // IMG_SaveJPG is given a path, so the bytes go through a temporary file. The process id in its
    // name keeps test processes running side by side from overwriting each other's file.
    std::string path = (fs::temp_directory_path() / ("brightowl-jpeg-" + std::to_string(getpid()) + ".jpg")).string();
    EXPECT_EQ(IMG_SaveJPG(s, path.c_str(), 90), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    // The bytes are copied out before the file is removed, so nothing stays behind in the
    // temporary folder.
    Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(path);
    return b;
}

// A PNG whose header claims `w` x `h`; the rest is a valid small picture's, so only the claim is big.
Bytes pngClaiming(unsigned w, unsigned h) {
    Bytes b = png(solid(2, 2, 1, 2, 3));
    // A PNG stores width at byte 16 and height at byte 20, after the 8-byte signature and the
    // header chunk's length and type, highest byte first. 30000 is 0x7530 and becomes 00 00 75 30.
    // The chunk's checksum is left as it was.
    for (int i = 0; i < 4; ++i) {
        b[16 + i] = (unsigned char)(w >> (24 - 8 * i));
        b[20 + i] = (unsigned char)(h >> (24 - 8 * i));
    }
    return b;
}

// Gives each test an empty folder of its own and points the process-wide data folder into it, so
// that tests neither see each other's files nor touch a real data folder.
class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopImageCodec::install();
        dir_ = fs::temp_directory_path() / ("brightowl-pictures-" + std::to_string(getpid()));
        // A run that ended early may have left a folder under the same process id; it is cleared
        // so that the test starts empty.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        // The old setting is kept before it is replaced, since TearDown has to put it back for
        // tests that run later in the same process.
        savedFolder_ = DataFolder::get();
        DataFolder::set((dir_ / "data").string());
        Log::take();
    }
    void TearDown() override {
        // The setting goes back before the folder is deleted, so it does not point at a folder
        // that is gone.
        DataFolder::set(savedFolder_);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string savedFolder_;
};
}  // namespace

TEST_F(PicturesTest, PngWrittenAndReadBackKeepsEveryPixel) {
    RgbaImage p{3, 2, {}};
    // Red, blue and alpha change from pixel to pixel, and no alpha is 255. Pixel 5 is 200, 200,
    // 250, 105. Swapped rows, swapped channels or a dropped alpha would therefore show in the
    // comparison.
    for (int i = 0; i < 6; ++i) p.rgba.insert(p.rgba.end(), {(unsigned char)(40 * i), 200, (unsigned char)(255 - i), (unsigned char)(100 + i)});
    Bytes encoded = png(p);
    ASSERT_GT(encoded.size(), 8u);
    // The size is read from the header apart from the decode below, and the two have to agree.
    auto size = Pictures::headerSize(encoded);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);
    RgbaImage back;
    std::string error;
    ASSERT_TRUE(Pictures::decode(encoded, back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, p.rgba);
}

TEST_F(PicturesTest, JpegDecodesToItsSizeAndColour) {
    Bytes b = jpeg(40, 24);
    auto size = Pictures::headerSize(b);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 40);
    EXPECT_EQ(size->height, 24);
    RgbaImage p;
    std::string error;
    ASSERT_TRUE(Pictures::decode(b, p, error)) << error;
    ASSERT_EQ(p.width, 40);
    ASSERT_EQ(p.height, 24);
    // JPEG is lossy, so the colour only has to come back within 8 of what jpeg() painted. The
    // format has no alpha, so that byte must be exactly 255.
    EXPECT_NEAR(p.rgba[0], 20, 8);
    EXPECT_NEAR(p.rgba[1], 120, 8);
    EXPECT_NEAR(p.rgba[2], 220, 8);
    EXPECT_EQ(p.rgba[3], 255);
}

TEST_F(PicturesTest, BytesThatAreNoSmallPictureAreRefusedWithAReason) {
    Bytes good = png(solid(4, 4, 9, 9, 9));
    Bytes cut(good.begin(), good.begin() + long(good.size() / 2));
    Bytes garbage = good;
    // The first 33 bytes, the signature and the whole header chunk, stay intact. The picture still
    // announces itself as 4 x 4, so the refusal has to come from decoding the data.
    for (size_t i = 33; i < garbage.size(); ++i) garbage[i] = (unsigned char)(i * 37);
    std::string html = "<html><body>Not found</body></html>";
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
    Bytes jpegHuge = jpeg(16, 16);
    // patch the start-of-frame size to 20000 x 20000
    for (size_t i = 2; i + 9 < jpegHuge.size(); ++i)
        if (jpegHuge[i] == 0xFF && jpegHuge[i + 1] == 0xC0) {
            // 0x4E20 is 20000. After the two marker bytes come two of length and one of precision,
            // which puts the height at offsets 5 and 6 and the width at 7 and 8.
            jpegHuge[i + 5] = jpegHuge[i + 7] = 0x4E;
            jpegHuge[i + 6] = jpegHuge[i + 8] = 0x20;
            // Only the first match is patched; going on could alter picture data that happens to
            // hold the same two bytes.
            break;
        }
    // An empty limits entry means the default limits; a named field changes just that one. The
    // picture called good has 4 * 4 = 16 pixels, so maxPixels = 15 is one too few.
    struct Case {
        const char* what;
        Bytes bytes;
        Pictures::Limits limits;
        const char* reason;
    } cases[] = {
        {"empty", {}, {}, "not a PNG or JPEG"},
        {"a web page", Bytes(html.begin(), html.end()), {}, "not a PNG or JPEG"},
        {"a GIF", gif, {}, "not a PNG or JPEG"},
        {"half a PNG", cut, {}, "does not decode"},
        {"a PNG with damaged data", garbage, {}, "does not decode"},
        {"a PNG claiming 30000 x 30000", pngClaiming(30000, 30000), {}, "pixels refused"},
        {"a PNG claiming 5000 x 1", pngClaiming(5000, 1), {}, "pixels refused"},
        {"a PNG claiming 0 x 10", pngClaiming(0, 10), {}, "pixels refused"},
        {"a JPEG claiming 20000 x 20000", jpegHuge, {}, "pixels refused"},
        {"more bytes than allowed", good, {.maxBytes = 10}, "too big"},
        {"more pixels than allowed", good, {.maxPixels = 15}, "pixels refused"},
        {"a JPEG cut short", HostilePictures::cutShort(64, 64, false), {}, "cut short"},
        // the decoder's own warning: this one was drawn half grey and cached as good
        {"a JPEG cut short, its end marker put back", HostilePictures::cutShort(64, 64, true), {}, "premature end"},
        {"a JPEG of 5000 scans", HostilePictures::manyScans(64, 5000), {}, "5010 scans"},
        {"a progressive JPEG over a lower scan limit", HostilePictures::jpeg(64, 64, true), {.maxScans = 3}, "scans"},
        {"a PNG of one pixel whose data unpacks to 64 MB", HostilePictures::pngUnpackingTo(1, 1, 64u << 20), {},
         "bytes of data"},
        {"a PNG whose data unpacks to more than its rows", HostilePictures::pngUnpackingTo(64, 64, 8u << 20), {},
         "unpacks past"},
        {"a JPEG given no time to decode", HostilePictures::jpeg(256, 256), {.maxSeconds = 0}, "too long"},
        {"a PNG given no time to decode", png(solid(256, 256, 1, 2, 3)), {.maxSeconds = 0}, "too long"},
    };
    for (auto& c : cases) {
        RgbaImage p;
        std::string error;
        EXPECT_FALSE(Pictures::decode(c.bytes, p, error, c.limits)) << c.what;
        // The reason is matched as a part of the message. A picture refused for some other cause
        // therefore fails here, even though decode did return false.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // A refusal must not leave a half-filled picture in the output.
        EXPECT_EQ(p.width, 0) << c.what;
    }
}

TEST_F(PicturesTest, PicturesOfTheRightShapeDecodeWithinTheBudget) {
    // The counterpart to the refusals. The second PNG's data is 8 * (1 + 16 * 4) = 520 bytes, one
    // filter byte and sixteen RGBA pixels for each of 8 rows, so data that exactly fills the rows
    // has to pass.
    struct Case {
        const char* what;
        Bytes bytes;
        int width, height;
    } cases[] = {
        {"a progressive JPEG", HostilePictures::jpeg(96, 64, true), 96, 64},
        {"a PNG whose data is exactly its rows", HostilePictures::pngUnpackingTo(16, 8, 8 * (1 + 16 * 4)), 16, 8},
    };
    for (auto& c : cases) {
        RgbaImage p;
        std::string error;
        EXPECT_TRUE(Pictures::decode(c.bytes, p, error)) << c.what << ": " << error;
        EXPECT_EQ(p.width, c.width) << c.what;
        EXPECT_EQ(p.height, c.height) << c.what;
    }
}

TEST_F(PicturesTest, APictureBiggerThanItsSlotIsScaledDownKeepingItsShape) {
    // The tighter side sets one factor for both: 400 x 200 into 100 x 100 shrinks by 4 to 100 x
    // 50, and 90 x 300 into 200 x 100 shrinks by 3 to 30 x 100. A picture that already fits is not
    // enlarged.
    struct Case {
        const char* what;
        Bytes bytes;
        Pictures::Limits limits;
        int width, height;
    } cases[] = {
        {"a wide PNG into a square", png(solid(400, 200, 10, 200, 30)), {.fitWidth = 100, .fitHeight = 100}, 100, 50},
        {"a tall PNG into a wide box", png(solid(90, 300, 10, 200, 30)), {.fitWidth = 200, .fitHeight = 100}, 30, 100},
        {"a small PNG stays as it is", png(solid(50, 40, 10, 200, 30)), {.fitWidth = 100, .fitHeight = 100}, 50, 40},
        // libjpeg decodes it at a quarter, then the rest is averaged down
        {"a 2048 JPEG into 300", HostilePictures::jpeg(2048, 2048), {.fitWidth = 300, .fitHeight = 300}, 300, 300},
        {"a creative into its slot", png(solid(2048, 1152, 10, 200, 30)),
         PictureStore::limitsFor({15.6f, 8.78f}), 1685, 947},
    };
    for (auto& c : cases) {
        RgbaImage p;
        std::string error;
        ASSERT_TRUE(Pictures::decode(c.bytes, p, error, c.limits)) << c.what << ": " << error;
        EXPECT_EQ(p.width, c.width) << c.what;
        EXPECT_EQ(p.height, c.height) << c.what;
    }
}

TEST_F(PicturesTest, ScalingDownAveragesColoursWeightedByCoverage) {
    RgbaImage p{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    // The red of the two opaque pixels averages to (255 + 0) / 2 = 127.5, which is rounded up to
    // 128; blue does the same.
    Pictures::fit(p, 1, 1);
    ASSERT_EQ(p.rgba.size(), 4u);
    EXPECT_EQ(p.rgba, (std::vector<unsigned char>{128, 0, 128, 255}));
    // a clear pixel does not darken its opaque neighbour; it only halves the cover
    RgbaImage edge{2, 1, {255, 0, 0, 255, 0, 0, 0, 0}};
    // Weighted by alpha, red is (255 * 255 + 0 * 0) / 255 = 255, and alpha is 255 / 2 rounded to
    // 128. A plain average would give red 128 and a dark rim around cut-out pictures.
    Pictures::fit(edge, 1, 1);
    EXPECT_EQ(edge.rgba, (std::vector<unsigned char>{255, 0, 0, 128}));
}

TEST_F(PicturesTest, TheStoreKeepsItsPicturesWithinItsBudget) {
    PictureStore store;
    const size_t each = 1024 * 1024 * 4;  // a 1024 x 1024 picture
    std::vector<std::string> names;
    // Adds pictures for as long as a whole one still fits, so the loop follows kBudgetBytes if
    // that value changes.
    for (size_t held = 0; held + each <= PictureStore::kBudgetBytes; held += each) {
        names.push_back(store.add(solid(1024, 1024, 1, 2, 3)));
        ASSERT_FALSE(names.back().empty());
    }
    EXPECT_EQ(store.bytes(), names.size() * each);
    // A refused picture is reported by an empty name, and the size check after it shows that
    // nothing was stored.
    EXPECT_EQ(store.add(solid(1024, 1024, 1, 2, 3)), "") << "one more would pass the budget";
    EXPECT_EQ(store.size(), names.size());
    store.release(names.front());
    // Releasing gives back the picture's full pixel size at once; without that the next add would
    // be refused.
    EXPECT_EQ(store.bytes(), (names.size() - 1) * each);
    EXPECT_NE(store.add(solid(1024, 1024, 1, 2, 3)), "") << "a released picture makes room";
}

TEST_F(PicturesTest, StoreNamesAreNewForEveryPictureAndReleased) {
    PictureStore store;
    std::string a = store.add(solid(1, 1, 1, 1, 1));
    std::string b = store.add(solid(2, 1, 1, 1, 1));
    EXPECT_NE(a, b);
    EXPECT_TRUE(PictureStore::isStoreName(a));
    EXPECT_FALSE(PictureStore::isStoreName("images/owl"));
    // Asserted first because the next line goes through the result of find.
    ASSERT_TRUE(store.find(b));
    EXPECT_EQ(store.find(b)->width, 2);
    store.release(a);
    EXPECT_FALSE(store.find(a));
    EXPECT_EQ(PictureStore().add(solid(1, 1, 0, 0, 0)) == b, false);  // another world's store never repeats one
}

TEST_F(PicturesTest, SpriteDrawsAPictureMadeAtRunTime) {
    World w;
    std::string name = w.pictures().add(solid(8, 8, 250, 20, 180));
    w.create("made")->add<Sprite>(name, Vec2{6, 6});
    std::string path = (dir_ / "shot.png").string();
    ASSERT_TRUE(SdlFrontEnd::screenshot(w, path, 320, 180));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded);
    // Converted to a known layout, so that bytes 0, 1 and 2 below are red, green and blue whatever
    // format the file was loaded in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Vec2 px = SdlLetterbox(320, 180).toPixels({0, 0});
    // Rows are pitch bytes apart, which may be more than width * 4. The pixel read is the one
    // where the world's origin lands, inside the sprite.
    auto* p = static_cast<unsigned char*>(s->pixels) + int(px.y) * s->pitch + int(px.x) * 4;
    EXPECT_NEAR(p[0], 250, 3);
    EXPECT_NEAR(p[1], 20, 3);
    EXPECT_NEAR(p[2], 180, 3);
    SDL_FreeSurface(s);
}

TEST_F(PicturesTest, MissingPictureIsDrawnOnceItAppearsAndReleasedOneLetGo) {
    std::string savedRoot = Resources::root();
    Resources::setRoot(dir_.string());
    fs::create_directories(dir_ / "images");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    // A software renderer draws into a plain surface, so the test needs no window.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(r);
    {
        // The cache lives in an inner scope so that it is gone before the renderer is destroyed,
        // as textures belong to their renderer.
        SdlPictureCache cache(r);
        PictureStore store;
        cache.setStore(&store);
        EXPECT_TRUE(cache.get("images/late", 32, 32).standIn);
        EXPECT_TRUE(cache.get("images/late", 32, 32).standIn);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when the next get looks for it.
        std::ofstream(dir_ / "images/late.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)";
        EXPECT_FALSE(cache.get("images/late", 32, 32).standIn);

        EXPECT_TRUE(cache.get("bytes:999999", 32, 32).standIn);  // a name no store has given
        std::string made = store.add(solid(4, 4, 1, 2, 3));
        EXPECT_FALSE(cache.get(made, 32, 32).standIn);

        // a released picture's texture goes with it
        int loads = cache.loads();
        store.release(made);
        cache.setStore(&store);
        EXPECT_TRUE(cache.get(made, 32, 32).standIn);
        EXPECT_EQ(cache.loads(), loads);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    Resources::setRoot(savedRoot);
}

TEST_F(PicturesTest, DataFilesStayInTheFolderAndAreOnlyRegularFiles) {
    const std::string text = "hello";
    ASSERT_TRUE(DataFile::write("a.json", text.data(), text.size()));
    std::string back, error;
    ASSERT_TRUE(DataFile::readText("a.json", back, 100, error)) << error;
    EXPECT_EQ(back, text);
    EXPECT_TRUE(DataFile::exists("a.json"));

    // Paths that climb out, paths into a subfolder and a name with a line break are not plain file
    // names, so both writing and looking them up must fail.
    for (const char* bad : {"../x", "a/b", "..", "", "x\ny"}) {
        EXPECT_FALSE(DataFile::write(bad, "x", 1)) << bad;
        EXPECT_FALSE(DataFile::exists(bad)) << bad;
    }
    // From the data folder, "../x" would land here. This shows that the refused write left no
    // file, beyond merely returning false.
    EXPECT_FALSE(fs::exists(dir_ / "x"));

    // "hello" has five bytes, one more than the cap of 4.
    EXPECT_FALSE(DataFile::readText("a.json", back, 4, error));  // over the cap
    fs::create_directory(dir_ / "data/folder");
    // Opening a pipe for reading can block until something writes to it, so a reader that did not
    // check the kind of file could hang here.
    mkfifo((dir_ / "data/pipe").c_str(), 0600);
    // The link leads to a good file in the same folder and still has to be refused: the entry
    // itself must be a regular file, whatever it points to.
    fs::create_symlink(dir_ / "data/a.json", dir_ / "data/link");
    for (const char* odd : {"folder", "pipe", "link", "absent"}) {
        EXPECT_FALSE(DataFile::exists(odd)) << odd;
        EXPECT_FALSE(DataFile::readText(odd, back, 100, error)) << odd;
    }
    // nothing but the written files is left behind
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir_ / "data")) names.push_back(e.path().filename().string());
    // The four are a.json, folder, pipe and link. A temporary file left by write, or one made
    // under a refused name, would raise the count.
    EXPECT_EQ(names.size(), 4u);
}
