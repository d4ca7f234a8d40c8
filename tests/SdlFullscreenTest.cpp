// Full screen on an X display without a window manager (Xvfb): the window really covers the
// screen, SDL draws for the size it really has, and leaving full screen gives the old window back.
// gtest first: Xlib's macros (None) would break its headers
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(BRIGHTOWL_X11)
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

#include "Xvfb.h"
#include "engine/sdl/SdlFullscreen.h"

// SDL's X11 video brings up D-Bus, which keeps a few allocations to the end of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {
constexpr int kScreenW = 1024, kScreenH = 768;

struct Geometry {
    int x, y, w, h;
};

// Where the X server has the window, whatever SDL believes.
Geometry onScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return {};
    Display* d = info.info.x11.display;
    XSync(d, False);
    XWindowAttributes a;
    XGetWindowAttributes(d, info.info.x11.window, &a);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(d, info.info.x11.window, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

bool operator==(const Geometry& a, const Geometry& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Until both the X server and SDL have the window at `want`: a loaded machine may take a while
// to hand the configure events over. The assertions after it say what is wrong if it never does.
void settleAt(SDL_Window* window, const Geometry& want) {
    for (Uint32 start = SDL_GetTicks(); SDL_GetTicks() - start < 10000;) {
        SDL_PumpEvents();
        Geometry sdl{};
        SDL_GetWindowPosition(window, &sdl.x, &sdl.y);
        SDL_GetWindowSize(window, &sdl.w, &sdl.h);
        if (onScreen(window) == want && sdl == want) return;
        SDL_Delay(10);
    }
}
}  // namespace

TEST(SdlFullscreen, WithoutAWindowManagerCoversTheScreenAndComesBack) {
    if (system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed (scripts/setup installs it)";
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    Xvfb x(kScreenW, kScreenH);
    ASSERT_FALSE(x.display().empty());
    const char* saved = std::getenv("DISPLAY");
    std::string before = saved ? saved : "";
    setenv("DISPLAY", x.display().c_str(), 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's surface in memory, as drawing in software
    ASSERT_EQ(SDL_VideoInit("x11"), 0) << SDL_GetError();
    {
        SDL_Window* window = SDL_CreateWindow("t", 100, 80, 640, 360, SDL_WINDOW_RESIZABLE);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        settleAt(window, {100, 80, 640, 360});
        EXPECT_FALSE(SdlFullscreen::windowManagerRunning(window));
        Geometry start = onScreen(window);
        EXPECT_EQ(start.w, 640);

        SdlFullscreen full(window);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            full.toggle();
            settleAt(window, {0, 0, kScreenW, kScreenH});
            EXPECT_TRUE(full.active());
            Geometry g = onScreen(window);
            EXPECT_EQ(g.x, 0);
            EXPECT_EQ(g.y, 0);
            EXPECT_EQ(g.w, kScreenW);
            EXPECT_EQ(g.h, kScreenH);
            SDL_Surface* surface = SDL_GetWindowSurface(window);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->w, g.w) << "the picture is drawn for the window's real size";
            EXPECT_EQ(surface->h, g.h);

            full.toggle();
            settleAt(window, start);
            EXPECT_FALSE(full.active());
            g = onScreen(window);
            EXPECT_EQ(g.w, start.w);
            EXPECT_EQ(g.h, start.h);
            EXPECT_EQ(g.x, start.x);
            EXPECT_EQ(g.y, start.y);
            surface = SDL_GetWindowSurface(window);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->w, start.w);
            EXPECT_EQ(surface->h, start.h);
        }
        SDL_DestroyWindow(window);
    }
    SDL_VideoQuit();
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    if (saved) setenv("DISPLAY", before.c_str(), 1);
    else unsetenv("DISPLAY");
}

#endif
