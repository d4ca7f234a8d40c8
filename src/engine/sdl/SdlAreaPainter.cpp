#include "engine/sdl/SdlAreaPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Where output pixel `i` of `out` samples a row or column of `in` pixels: two neighbours and the
// weight of the second, in 256ths, linear between pixel centres and clamped at the edges.
struct Tap {
    int first = 0, second = 0, weight = 0;
};

Tap tapFor(int i, int out, int in, bool mirrored) {
    if (mirrored) i = out - 1 - i;
    double at = (double(i) + 0.5) * double(in) / double(out) - 0.5;
    at = std::clamp(at, 0.0, double(in - 1));
    int first = int(at);
    int second = std::min(first + 1, in - 1);
    return {first, second, int(std::lround((at - first) * 256))};
}

// (a * (256 - w) + b * w + 128) / 256 in each of the four channels, two channels at a time.
Uint32 mix(Uint32 a, Uint32 b, int w) {
    if (w == 0) return a;
    const Uint32 v = Uint32(w), u = 256 - v;
    Uint32 redBlue = (((a & 0xFF00FFu) * u + (b & 0xFF00FFu) * v + 0x800080u) >> 8) & 0xFF00FFu;
    Uint32 alphaGreen = ((((a >> 8) & 0xFF00FFu) * u + ((b >> 8) & 0xFF00FFu) * v + 0x800080u)) & 0xFF00FF00u;
    return redBlue | alphaGreen;
}
}  // namespace

SdlAreaPainter::~SdlAreaPainter() {
    if (scratch_) SDL_DestroyTexture(scratch_);
}

bool SdlAreaPainter::scratchFor(int width) {
    if (scratch_ && scratchWidth_ >= width) return true;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, kBandRows);
    scratchWidth_ = scratch_ ? width : 0;
    return scratch_ != nullptr;
}

void SdlAreaPainter::paint(const SDL_Surface* source, const SDL_Rect& dst, int flip, const SDL_Rect& part, Tint tint,
                           bool opaque) {
    SDL_Rect inside;
    if (!source || source->w < 1 || source->h < 1 || !SDL_IntersectRect(&dst, &part, &inside)) return;
    if (!scratchFor(inside.w)) return;
    std::vector<Tap> columns(size_t(inside.w));
    for (int x = 0; x < inside.w; ++x)
        columns[size_t(x)] = tapFor(inside.x - dst.x + x, dst.w, source->w, flip & SDL_FLIP_HORIZONTAL);
    SDL_SetTextureColorMod(scratch_, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scratch_, tint.a);
    // an opaque band blended is the band itself: copied, the same pixels sooner
    SDL_SetTextureBlendMode(scratch_, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // each source row is scaled across once, and kept while the output rows below still mix it
    std::vector<Uint32> upper(size_t(inside.w)), lower(size_t(inside.w));
    int upperRow = -1, lowerRow = -1;
    auto across = [&](int r, std::vector<Uint32>& into) {
        const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source->pixels) + r * source->pitch);
        for (int x = 0; x < inside.w; ++x) {
            const Tap& c = columns[size_t(x)];
            into[size_t(x)] = mix(line[c.first], line[c.second], c.weight);
        }
    };
    for (int top = 0; top < inside.h; top += kBandRows) {
        const int rows = std::min(kBandRows, inside.h - top);
        void* pixels = nullptr;
        int pitch = 0;
        SDL_Rect band{0, 0, inside.w, rows};
        if (SDL_LockTexture(scratch_, &band, &pixels, &pitch) != 0) return;
        for (int y = 0; y < rows; ++y) {
            Tap row = tapFor(inside.y - dst.y + top + y, dst.h, source->h, flip & SDL_FLIP_VERTICAL);
            if (row.first != upperRow) {
                if (row.first == lowerRow) {
                    std::swap(upper, lower);
                    std::swap(upperRow, lowerRow);
                } else {
                    across(row.first, upper);
                    upperRow = row.first;
                }
            }
            if (row.second != lowerRow) {
                across(row.second, lower);
                lowerRow = row.second;
            }
            auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            for (int x = 0; x < inside.w; ++x) out[x] = mix(upper[size_t(x)], lower[size_t(x)], row.weight);
        }
        SDL_UnlockTexture(scratch_);
        SDL_Rect to{inside.x, inside.y + top, inside.w, rows};
        SDL_RenderCopy(renderer_, scratch_, &band, &to);
    }
}
