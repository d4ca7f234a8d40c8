// What a child sees, without a display: the two scenes render offscreen into real pictures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameScene.h"
#include "engine/sdl/SdlFrontEnd.h"

namespace {
// The pixels of a screenshot of the world as it stands.
std::vector<Uint32> shoot(World& world, const std::string& name) {
    std::string path = freshDataDir() + "/" + name + ".png";
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one. A file that can't be loaded gives an empty vector, which the caller's size check
    // catches.
    EXPECT_TRUE(SdlFrontEnd::screenshot(world, path, 320, 180));
    std::vector<Uint32> pixels;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return pixels;
    // One fixed format of four bytes a pixel, so that colours compare as plain Uint32 values
    // whatever format the PNG loads in.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    for (int y = 0; y < s->h; ++y) {
        // Rows lie `pitch` bytes apart, which can be more than four times the width, so the step
        // is taken in bytes.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        pixels.insert(pixels.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return pixels;
}

size_t colours(const std::vector<Uint32>& pixels) { return std::set<Uint32>(pixels.begin(), pixels.end()).size(); }
}  // namespace

TEST(SceneScreenshot, LevelScreenIsAPictureAndTheGameSceneAnother) {
    GameScene s;
    s.advance(0.5);
    auto level = shoot(s.world(), "level");
    // 57600 pixels; an ASSERT, as the loop below reads both pictures with one index.
    ASSERT_EQ(level.size(), 320u * 180u);
    EXPECT_GT(colours(level), 500u) << "a drawn screen, not a blank or a flat fill";

    s.startLevel(6);
    s.advance(0.5);
    auto game = shoot(s.world(), "game");
    ASSERT_EQ(game.size(), level.size());
    EXPECT_GT(colours(game), 500u);
    size_t differing = 0;
    // Each unequal pixel adds 1, so more than 28800 must differ.
    for (size_t i = 0; i < game.size(); ++i) differing += game[i] != level[i];
    EXPECT_GT(differing, game.size() / 2) << "the game scene looks nothing like the level screen";
}
