#pragma once
// Measures text as the window draws it, at the screenshots' 72 pixels a world unit, so layout
// tests can check that labels fit their buttons with the game's real font.
#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/Text.h"
#include "engine/Vec2.h"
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
    // Width and height in world units; wrapWidth 0 keeps one line.
    Vec2 size(const std::string& text, float letterHeight, bool bold, float wrapWidth = 0) {
        int px = int(std::lround(letterHeight * kPixelsPerUnit));
        int wrapPx = wrapWidth > 0 ? int(std::lround(wrapWidth * kPixelsPerUnit)) : 0;
        auto r = cache_->get(text, px, bold, wrapPx, true, 0);
        return {float(r.width) / kPixelsPerUnit, float(r.height) / kPixelsPerUnit};
    }
    Vec2 size(const std::string& text, const Text& look) { return size(text, look.size, look.bold); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlTextCache> cache_;
};
