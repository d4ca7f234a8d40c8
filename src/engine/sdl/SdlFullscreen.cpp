/*
 * Switches a window in and out of full screen by one of two routes. With a window manager, SDL's
 * desktop full screen does the work; on X11 without one, set() removes the border and stretches
 * the window over the display itself. byHand_ remembers which route was taken, so that leaving
 * undoes the same one.
 */
#include "engine/sdl/SdlFullscreen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <string>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(BRIGHTOWL_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include "engine/core/Log.h"

bool SdlFullscreen::windowManagerRunning(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(BRIGHTOWL_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // When the window cannot be queried or is not on X11, the answer is yes, which selects SDL's
    // own route.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // A running manager names its window in this property of the root window.
    Display* display = info.info.x11.display;
    // True means look up only: None comes back if no client has ever created the name.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                                    &count, &after, &data);
    bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

bool SdlFullscreen::active() const { return byHand_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP); }

void SdlFullscreen::set(bool on) {
    if (on == active()) return;
    if (on && !windowManagerRunning(window_)) {
        SDL_Rect screen;
        // The display index is negative on error; max() then falls back to display 0.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) != 0) {
            Log::line(std::string("no full screen: ") + SDL_GetError());
            return;
        }
        // Saved before the window is changed, since leaving full screen restores these values.
        SDL_GetWindowPosition(window_, &x_, &y_);
        SDL_GetWindowSize(window_, &w_, &h_);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
        byHand_ = true;
    } else if (on) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else if (byHand_) {
        SDL_SetWindowSize(window_, w_, h_);
        SDL_SetWindowPosition(window_, x_, y_);
        SDL_SetWindowBordered(window_, SDL_TRUE);
        byHand_ = false;
    } else {
        SDL_SetWindowFullscreen(window_, 0);
    }
}
