// Rasters kept on disk between runs: read back pixel for pixel, only for the SVG and size they were
// made from, never from a damaged file, and within the folder's budget.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdl/SdlRasterStore.h"

namespace fs = std::filesystem;

namespace {
// A gradient and a half see-through circle make neighbouring pixels differ, so shifted or swapped
// bytes show up in a comparison.
const std::string kSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48"><defs><linearGradient id="g">)svg"
    R"svg(<stop offset="0" stop-color="#ff8800"/><stop offset="1" stop-color="#2266ff"/></linearGradient></defs>)svg"
    R"svg(<rect width="64" height="48" fill="url(#g)"/><circle cx="32" cy="24" r="20" fill="#ffffff" opacity="0.5"/></svg>)svg";

// Reads the SVG in place from the string's memory. SDL_image fits the picture into the square and
// keeps its shape: 64 x 48 at size 128 gives 128 x 96. The loader leaves the stream open, hence
// the close here. The caller frees the surface, which is null when loading fails.
SDL_Surface* rasterise(const std::string& svg, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    return s;
}

// A null on either side counts as a mismatch, so a failed read can be passed straight in. The
// pitches must agree before the comparison, as it runs over whole rows, padding included.
bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
    return a && b && a->w == b->w && a->h == b->h && a->format->format == b->format->format && a->pitch == b->pitch &&
           std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * a->h) == 0;
}

// A raster at its long side, as the picture cache keeps and reads them.
void keep(SdlRasterStore& store, const std::string& svg, int size, const SDL_Surface* s) {
    // The size asked for goes in beside the surface's real width and height. No pitch is passed,
    // so the rows must be packed without gaps.
    store.keep(svg, {size}, SDL_PIXELFORMAT_RGBA32, s->pixels, {s->w, s->h, false});
}
// The surface is made in the callback, once the shape is known, so it may exist although the read
// then fails; it is freed in that case.
SDL_Surface* find(SdlRasterStore& store, const std::string& svg, int size) {
    SDL_Surface* s = nullptr;
    const bool ok = store.read(svg, {size}, SDL_PIXELFORMAT_RGBA32, [&](const SdlRasterStore::Shape& shape) {
        s = SDL_CreateRGBSurfaceWithFormat(0, shape.width, shape.height, 32, SDL_PIXELFORMAT_RGBA32);
        return s->pixels;
    });
    if (!ok && s) SDL_FreeSurface(s);
    return ok ? s : nullptr;
}

std::vector<fs::path> files(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
    return out;
}

class SdlRasterStoreTest : public ::testing::Test {
protected:
    // Leaves the path unused: the stores make their folders themselves, and the last test puts a
    // plain file there. The process id keeps test processes running side by side apart.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brightowl-rasters-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};
}  // namespace

TEST_F(SdlRasterStoreTest, AKeptRasterIsReadBackPixelForPixelOnlyForItsOwnSvgAndSize) {
    SDL_Surface* made = rasterise(kSvg, 128);
    ASSERT_NE(made, nullptr);
    {
        SdlRasterStore store(dir_.string());
        EXPECT_EQ(find(store, kSvg, 128), nullptr) << "nothing kept yet";
        keep(store, kSvg, 128, made);
        EXPECT_EQ(store.kept(), 1);
    }
    SdlRasterStore later(dir_.string());  // another run
    SDL_Surface* back = find(later, kSvg, 128);
    EXPECT_TRUE(samePixels(made, back));
    EXPECT_EQ(later.found(), 1);
    EXPECT_EQ(find(later, kSvg, 192), nullptr) << "another size is rasterised afresh";
    std::string edited = kSvg;
    // The replacement is as long as the original, 7 characters, so the SVG's length cannot tell
    // the two apart.
    edited.replace(edited.find("#ffffff"), 7, "#fffffe");
    EXPECT_EQ(find(later, edited, 128), nullptr) << "an edited picture is rasterised afresh";
    EXPECT_EQ(files(dir_).size(), 1u) << "a file of another picture is not taken for a damaged one";
    SDL_FreeSurface(back);
    SDL_FreeSurface(made);
}

TEST_F(SdlRasterStoreTest, ADamagedFileIsNotReadAndIsRemoved) {
    SDL_Surface* made = rasterise(kSvg, 128);
    ASSERT_NE(made, nullptr);
    struct Damage {
        const char* what;
        std::function<void(std::string&)> apply;
    };
    // The offsets 0, 20 and 36 rest on the layout of the file's header and have to follow it if it
    // changes. XOR with a nonzero value is certain to alter the byte.
    const Damage damages[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"cut short in its header", [](std::string& b) { b.resize(20); }},
        {"cut short in its pixels", [](std::string& b) { b.resize(b.size() - 5); }},
        {"a byte of its pixels changed", [](std::string& b) { b[b.size() / 2] ^= 0x5a; }},
        {"more after its pixels", [](std::string& b) { b += "more"; }},
        {"another magic", [](std::string& b) { b[0] = 'X'; }},
        {"a header saying it is vast", [](std::string& b) { std::memset(&b[36], 0x7f, 4); }},
    };
    for (const Damage& d : damages) {
        fs::remove_all(dir_);
        SdlRasterStore store(dir_.string());
        keep(store, kSvg, 128, made);
        ASSERT_EQ(files(dir_).size(), 1u) << d.what;
        const fs::path file = files(dir_).front();
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        d.apply(bytes);
        // The stream is a temporary, closed at the end of the statement, so the damaged bytes are
        // written out before the store reads.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(find(store, kSvg, 128), nullptr) << d.what;
        EXPECT_FALSE(fs::exists(file)) << d.what << ": removed, to be kept afresh";
        keep(store, kSvg, 128, made);
        SDL_Surface* back = find(store, kSvg, 128);
        EXPECT_TRUE(samePixels(made, back)) << d.what;
        SDL_FreeSurface(back);
    }
    SDL_FreeSurface(made);
}

TEST_F(SdlRasterStoreTest, TheFolderStaysWithinItsBudgetOldestFirst) {
    std::vector<SDL_Surface*> made;
    for (int size : {64, 128, 192, 256, 320}) made.push_back(rasterise(kSvg, size));
    SdlRasterStore measure((dir_ / "one").string());
    keep(measure, kSvg, 320, made.back());
    const uintmax_t biggest = fs::file_size(files(dir_ / "one").front());
    // Counting 4 bytes a pixel, the five rasters hold 675840 bytes and twice the biggest is
    // 614400, so keeping the last one has to push something out.
    const uintmax_t budget = biggest * 2;
    SdlRasterStore store(dir_.string() + "/budget", budget);
    int size = 64;
    for (SDL_Surface* s : made) {
        keep(store, kSvg, size, s);
        size += 64;
        uintmax_t total = 0;
        for (auto& f : files(dir_ / "budget")) total += fs::file_size(f);
        EXPECT_LE(total, budget);
    }
    SDL_Surface* newest = find(store, kSvg, 320);
    EXPECT_TRUE(samePixels(made.back(), newest)) << "the one just kept stays";
    EXPECT_EQ(find(store, kSvg, 64), nullptr) << "the oldest went first";
    SDL_FreeSurface(newest);
    for (SDL_Surface* s : made) SDL_FreeSurface(s);
}

TEST_F(SdlRasterStoreTest, AFolderThatCannotBeWrittenKeepsNothing) {
    // A plain file in the way stops the folder from being made even for a user with full rights,
    // which taking away write permission would not.
    std::ofstream(dir_.string()) << "a file where the folder should be";
    SDL_Surface* made = rasterise(kSvg, 64);
    SdlRasterStore store((dir_ / "rasters").string());
    keep(store, kSvg, 64, made);
    keep(store, kSvg, 64, made);
    EXPECT_EQ(store.kept(), 0);
    EXPECT_EQ(find(store, kSvg, 64), nullptr);
    SDL_FreeSurface(made);
    fs::remove(dir_);
}
