#pragma once
struct SDL_Window;

// Full screen and back (F11). With a window manager SDL asks it for a full-screen window. On an X
// display without one nobody acts on that request, yet SDL takes the window for the size of the
// screen and draws a picture too large for it; there the window is laid over the screen by hand
// instead and put back where it was.
class SdlFullscreen {
public:
    explicit SdlFullscreen(SDL_Window* window) : window_(window) {}
    bool active() const;
    void set(bool on);
    void toggle() { set(!active()); }
    // Whether something manages the windows (false only on an X display without a manager).
    static bool windowManagerRunning(SDL_Window* window);

private:
    SDL_Window* window_;
    bool byHand_ = false;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;  // the window's place before
};
