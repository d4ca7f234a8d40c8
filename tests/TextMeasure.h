#pragma once
// Measures text as the window draws it, at the screenshots' 72 pixels a world unit (or at the scale
// of another screen), so layout tests can check that labels fit their buttons with the game's real
// font.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "engine/core/Vec2.h"
#include "engine/sdl/SdlTextCache.h"

class TextMeasure {
public:
    static constexpr float kPixelsPerUnit = 72.0f;
    TextMeasure() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) cache_ = std::make_unique<SdlTextCache>(renderer_);
    }
    ~TextMeasure() {
        cache_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    TextMeasure(const TextMeasure&) = delete;
    TextMeasure& operator=(const TextMeasure&) = delete;
    bool ready() const { return cache_ != nullptr; }
    // Width and height in world units; wrapWidth 0 keeps one line. `pixelsPerUnit` is the screen's:
    // 36 on a 640 x 360 window, 72 on 1280 x 720, 108 on 1920 x 1080.
    Vec2 size(const std::string& text, float letterHeight, bool bold, float wrapWidth = 0,
              float pixelsPerUnit = kPixelsPerUnit) {
        int px = int(std::lround(letterHeight * pixelsPerUnit));
        int wrapPx = wrapWidth > 0 ? std::max(1, int(std::lround(wrapWidth * pixelsPerUnit))) : 0;
        auto r = cache_->get(text, px, bold, wrapPx, true, 0);
        return {float(r.width) / pixelsPerUnit, float(r.height) / pixelsPerUnit};
    }
    Vec2 size(const std::string& text, const Text& look) { return size(text, look.size, look.bold); }
    // As the window draws `look` on a screen of `pixelsPerUnit`, wrapping included.
    Vec2 drawn(const Text& look, float pixelsPerUnit) {
        return size(look.text, look.size, look.bold, look.wrap ? look.wrapWidth : 0, pixelsPerUnit);
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextCache> cache_;
};
