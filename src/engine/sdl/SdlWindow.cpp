#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "engine/ui/InputField.h"
#include "engine/core/Key.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/core/World.h"
#include "engine/sdl/SdlFullscreen.h"
#include "engine/storage/KeyValueFile.h"
#include "engine/sdl/SdlWorldRenderer.h"

namespace {
constexpr double kHiddenWakeSeconds = 1.0 / 10;  // minimised: keep time moving, spend nothing
// A still picture for this many turns: the loop wakes at the idle rate (running the steps due
// meanwhile) until something moves again or input comes, which wakes it at once.
constexpr int kQuietFrames = 30;
constexpr double kIdleWakeSeconds = 1.0 / 20;

// Digits of both rows, Backspace and Enter, as the game's keys.
std::optional<Key> gameKey(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9) return digitKey(int(key - SDLK_0));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return digitKey(int(key - SDLK_KP_1) + 1);
    if (key == SDLK_KP_0) return Key::Digit0;
    if (key == SDLK_BACKSPACE) return Key::Backspace;
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Key::Enter;
    return std::nullopt;
}

long peakRssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}
}  // namespace

SdlWindow::SdlWindow(World& world, const SdlFrontEnd::WindowOptions& options, std::chrono::steady_clock::time_point processStart,
                     std::function<void()> afterFirstFrame)
    : world_(world), options_(options), processStart_(processStart), afterFirstFrame_(std::move(afterFirstFrame)) {}

SdlWindow::~SdlWindow() {
    drawer_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool SdlWindow::wantAccelerated() {
    // BRIGHTOWL_RENDERER=software or =accelerated decides; otherwise a machine without a graphics
    // device would only get GL emulated on the processor, slower to start and far bigger in memory
    // than SDL's own software renderer.
    if (const char* choice = std::getenv("BRIGHTOWL_RENDERER")) return std::strcmp(choice, "software") != 0;
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    if (!std::filesystem::exists("/dev/dri", ec)) {
        Log::line("no graphics device, drawing in software");
        return false;
    }
#endif
    return true;
}

bool SdlWindow::open() {
    int w = Camera::kDesignWidth, h = Camera::kDesignHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // leave room for the title bar and panels on small screens
        float k = std::min({1.0f, 0.9f * float(usable.w) / float(w), 0.9f * float(usable.h) / float(h)});
        w = int(float(w) * k);
        h = int(float(h) * k);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(Platform::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        Log::line(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    // made windowed first, so leaving full screen has a window size to go back to
    fullscreen_ = std::make_unique<SdlFullscreen>(window_);
    if (options_.fullscreen) fullscreen_->set(true);
    bool accelerated = wantAccelerated();
    // Without this SDL may still back a software window with a GL texture.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (accelerated)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        if (accelerated) Log::line(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::line(std::string("cannot draw into the window: ") + SDL_GetError());
        return false;
    }
    // SDL starts with text input on; it stays off until a field is focused.
    SDL_StopTextInput();
    textInput_ = false;
    drawer_ = std::make_unique<SdlWorldRenderer>(renderer_);
    // a picture drawn at a size it had on an earlier run is read back, not rasterised again
    if (!DataFolder::get().empty()) drawer_->pictures().keepRastersIn(DataFolder::get() + "/rasters");
    steps_ = FixedStep(seconds());
    stats_ = std::getenv("BRIGHTOWL_STATS") != nullptr;
    lastStats_ = seconds();
    return true;
}

double SdlWindow::seconds() const { return double(SDL_GetTicks64()) / 1000; }

void SdlWindow::toWorldAt(const SDL_Event& e, std::function<void()> input) {
    // Event stamps are the low 32 bits of the same millisecond clock; one without a stamp, or
    // older than a minute (not a real age), counts as now.
    uint64_t now = SDL_GetTicks64();
    uint32_t age = uint32_t(now) - e.common.timestamp;
    double at = e.common.timestamp == 0 || age > 60000 || age > now ? double(now) / 1000 : double(now - age) / 1000;
    steps_.post(at, std::move(input));
}

Vec2 SdlWindow::toWorld(float windowX, float windowY) const {
    // window coordinates are in points; the picture is laid out in output pixels (high-DPI)
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SdlLetterbox box(ow, oh);
    return box.toWorld({windowX * float(ow) / float(std::max(ww, 1)), windowY * float(oh) / float(std::max(wh, 1))});
}

void SdlWindow::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            hidden_ = false;
            exposed_ = true;  // the system lost what we drew: draw it again
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;  // a new, empty window surface
        default: break;
        }
        break;
    case SDL_KEYDOWN:
        // Escape is left alone: small hands hit it by accident
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) fullscreen_->toggle();
        toWorldAt(e, [this, key = e.key.keysym.sym, repeat = e.key.repeat != 0] {
            if (InputField* field = InputField::focusedField(&world_)) {
                if (key == SDLK_BACKSPACE) field->backspace();  // held down, it keeps deleting
                if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !repeat) field->submit();
            } else if (!repeat) {
                if (std::optional<Key> k = gameKey(key)) world_.keyDown(*k);  // the keypad games
            }
        });
        break;
    case SDL_TEXTINPUT:
        toWorldAt(e, [this, text = std::string(e.text.text)] {
            if (InputField* field = InputField::focusedField(&world_)) field->type(text.c_str());
        });
        break;
    // SDL also turns touches into mouse events; those are taken from the finger events instead
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseDown_ && !fingerDown_) {
            mouseDown_ = true;
            toWorldAt(e, [this, p = toWorld(float(e.button.x), float(e.button.y))] { world_.pointerDown(p); });
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            toWorldAt(e, [this, p = toWorld(float(e.button.x), float(e.button.y))] { world_.pointerUp(p); });
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_)
            toWorldAt(e, [this, p = toWorld(float(e.motion.x), float(e.motion.y))] { world_.pointerMove(p); });
        break;
    // one finger at a time drives the pointer; the others are ignored until it lifts
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        Vec2 p = toWorld(e.tfinger.x * float(ww), e.tfinger.y * float(wh));
        if (e.type == SDL_FINGERDOWN && !fingerDown_ && !mouseDown_) {
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            toWorldAt(e, [this, p] { world_.pointerDown(p); });
        } else if (fingerDown_ && e.tfinger.fingerId == finger_) {
            if (e.type == SDL_FINGERMOTION) toWorldAt(e, [this, p] { world_.pointerMove(p); });
            if (e.type == SDL_FINGERUP) {
                fingerDown_ = false;
                toWorldAt(e, [this, p] { world_.pointerUp(p); });
            }
        }
        break;
    }
    default:
        break;
    }
}

void SdlWindow::waitUntil(double deadline, bool wakeOnEvent) {
    while (!quit_) {
        double now = seconds();
        if (now >= deadline) return;
        int ms = int(std::ceil((deadline - now) * 1000));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, ms)) {
            handle(e);
            if (wakeOnEvent) {
                quietFrames_ = 0;  // whatever the input does is shown at the full rate
                return;
            }
        }
    }
}

// Typed text only flows while a field has focus; on a touch screen this is also what shows and
// hides the on-screen keyboard.
void SdlWindow::updateTextInput() {
    bool want = InputField::focusedField(&world_) != nullptr;
    if (want == textInput_) return;
    textInput_ = want;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlWindow::reportFirstFrame() {
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart_).count();
    std::printf("first-frame-ms %.1f peak-rss-kb %ld\n", ms, peakRssKb());
    std::fflush(stdout);
}

void SdlWindow::reportStats(double now) {
    if (!stats_ || now - lastStats_ < 1) return;
    lastStats_ = now;
    std::printf("stats ticks %ld presents %ld pixels %lld\n", ticks_, presents_, pixelsSent_);
    std::fflush(stdout);
}

// Nothing moved: nothing is drawn, and the loop only sleeps on the event queue. Drawing in
// software, only the changed areas are drawn and sent to the screen.
bool SdlWindow::present() {
    using Redraw = SdlWorldRenderer::Redraw;
    bool whole = !presented_ || exposed_;
    if (drawer_->software()) {
        if (!drawer_->draw(world_, SDL_GetTicks64(), whole ? Redraw::Whole : Redraw::ChangedAreas)) return false;
        SDL_RenderFlush(renderer_);
        const auto& areas = drawer_->drawnAreas();
        SDL_UpdateWindowSurfaceRects(window_, areas.data(), int(areas.size()));
        for (const SDL_Rect& a : areas) pixelsSent_ += (long long)a.w * a.h;
    } else {
        // the back buffer is not kept between presents: every drawing is whole
        if (!drawer_->draw(world_, SDL_GetTicks64(), whole ? Redraw::Whole : Redraw::IfChanged)) return false;
        SDL_RenderPresent(renderer_);
        pixelsSent_ += (long long)drawer_->letterbox().outputWidth() * drawer_->letterbox().outputHeight();
    }
    ++presents_;
    return true;
}

bool SdlWindow::step() {
    // Canvases lay out to the drawing area before the input that lands on them.
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    world_.setScreenSize({float(ow), float(oh)});
    SDL_Event e;
    while (!quit_ && SDL_PollEvent(&e)) handle(e);
    if (quit_) return false;

    ticks_ += steps_.advance(world_, seconds());
    updateTextInput();

    bool drawn = !hidden_ && present();
    quietFrames_ = drawn ? 0 : quietFrames_ + 1;
    if (drawn) {
        exposed_ = false;
        if (!presented_) {
            presented_ = true;
            if (options_.quitAfterFirstFrame) {
                reportFirstFrame();
                return false;
            }
            if (afterFirstFrame_) afterFirstFrame_();
        }
    }
    // Sleep on the event queue until the next step is due (a present with vsync may have taken
    // some of that already), or at the idle or minimised rate, waking for input.
    const double now = seconds();
    reportStats(now);
    if (!drawn) handBackFreedMemory(now);
    bool idle = quietFrames_ >= kQuietFrames;
    double wait = hidden_ ? kHiddenWakeSeconds : idle ? kIdleWakeSeconds : steps_.untilNextStep(now);
    waitUntil(now + wait, idle && !hidden_);
    return !quit_;
}

// What a scene change or a spoken line freed stays in the heap's free lists, out of reach of the
// rest of the system; at a quiet turn, at most every few seconds, it is handed back.
void SdlWindow::handBackFreedMemory(double now) {
#if defined(__GLIBC__)
    if (now - lastTrim_ < kTrimEverySeconds) return;
    lastTrim_ = now;
    malloc_trim(0);
#else
    (void)now;
#endif
}

int SdlWindow::run() {
    if (!open()) return 1;
    while (step()) {
    }
    return 0;
}
