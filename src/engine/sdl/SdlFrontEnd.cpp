#include "engine/sdl/SdlFrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <filesystem>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlAudioDevice.h"
#ifdef __EMSCRIPTEN__
#include "engine/speech/SpeechSynthesizer.h"
#else
#include "engine/sdl/FliteSynthesizer.h"
#endif
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/SdlWorldRenderer.h"
#include "engine/sdl/SystemLinkOpener.h"

namespace {
// As near to process start as our code gets: the start-up time counts from here.
const auto processStart = std::chrono::steady_clock::now();

bool startTextAndPictures() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::line(std::string("cannot start text drawing: ") + TTF_GetError());
        return false;
    }
    static bool images = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0 || (Log::line("PNG pictures unavailable"), true);
    return images;
}

// Without a display SDL falls back to a video driver that shows nothing. Unless that one was asked
// for by name (as the tests do), the game would run on unseen.
bool noDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    bool blind = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    return blind && !(asked && *asked);
}
}  // namespace

int SdlFrontEnd::runWindow(World& world, const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::line(std::string("cannot start SDL video: ") + SDL_GetError());
        return 1;
    }
    if (noDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return kNoDisplay;
    }
    if (!startTextAndPictures()) return 1;
#ifdef __EMSCRIPTEN__
    Platform::setLinkOpener([](const std::string& url, std::string& reason) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        reason = SDL_GetError();
        return false;
    });
#else
    // SDL_OpenURL says yes even when nothing came up; the system's opener is watched instead.
    auto links = std::make_shared<SystemLinkOpener>();
    Platform::setLinkOpener([links](const std::string& url, std::string& reason) { return links->open(url, reason); },
                            [links] { links->poll(); });
#endif
    auto audio = std::make_unique<SdlAudioDevice>(false);
    SdlAudioDevice* sound = audio.get();
    world.setAudioDevice(std::move(audio));
#ifndef __EMSCRIPTEN__
    world.setSpeech(std::make_unique<FliteSynthesizer>());
#endif  // on the page the browser's own voice says the lines (SdlAudioDevice)
    int status;
    {
        SdlWindow window(world, options, processStart, [sound, &options] {
            sound->start();
            if (options.firstFramePresented) options.firstFramePresented();
        });
        status = window.run();
    }
    world.setAudioDevice(nullptr);  // back to silence before the mixer goes
    world.setSpeech(nullptr);
    Platform::setLinkOpener(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return status;
}

bool SdlFrontEnd::screenshot(World& world, const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        Log::line("screenshot size out of range: " + std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    // Drawing into a surface needs no display and no video subsystem; leaving video down also keeps
    // the GL drivers (and their memory) out of headless runs.
    if (!startTextAndPictures()) return false;

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool ok = false;
    if (renderer) {
        {
            // Screen-space UI lays out to the picture's size for the drawing, then back.
            Vec2 screen = world.screenSize();
            world.setScreenSize({float(width), float(height)});
            SdlWorldRenderer drawer(renderer);
            drawer.draw(world, SDL_GetTicks64());
            SDL_RenderFlush(renderer);
            world.setScreenSize(screen);
        }
        // The last bytes reach the file only as it closes, so a full disk shows only there.
        SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb");
        ok = out && IMG_SavePNG_RW(surface, out, 0) == 0;
        if (out && SDL_RWclose(out) != 0) ok = false;
        if (!ok) {
            Log::line("cannot save screenshot " + path + ": " + IMG_GetError());
            // Half a picture is no picture (a device such as /dev/full stays, of course).
            std::error_code ec;
            if (out && std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
        }
        SDL_DestroyRenderer(renderer);
    } else {
        Log::line(std::string("cannot draw a screenshot: ") + SDL_GetError());
    }
    if (surface) SDL_FreeSurface(surface);
    return ok;
}
