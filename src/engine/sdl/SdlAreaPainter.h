#pragma once
#include <SDL_rect.h>
#include <SDL_stdinc.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

// Paints part of a picture scaled up to a size it is not kept at. Every output pixel is a
// function of its place in the whole scaled picture alone, so painting it area by area gives the
// same pixels as painting it whole, and only a band of rows is ever held: a small picture shown
// over the whole screen costs its own pixels, not a screen's worth.
class SdlAreaPainter {
public:
    explicit SdlAreaPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlAreaPainter();
    SdlAreaPainter(const SdlAreaPainter&) = delete;
    SdlAreaPainter& operator=(const SdlAreaPainter&) = delete;

    struct Tint {
        Uint8 r = 255, g = 255, b = 255, a = 255;
    };
    // `source` (ARGB8888) scaled to `dst`, flipped by `flip` (SDL_RendererFlip bits); only the
    // pixels of `dst` inside `part` are painted, blended as a texture copy with `tint` would be.
    // `opaque`: every pixel of `source` is.
    void paint(const SDL_Surface* source, const SDL_Rect& dst, int flip, const SDL_Rect& part, Tint tint, bool opaque);

    static constexpr int kBandRows = 64;

private:
    bool scratchFor(int width);

    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;  // a band of rows, streamed
    int scratchWidth_ = 0;
};
