/*
 * Turns PNG or JPEG bytes into tightly packed RGBA pixels and such pixels back into PNG bytes, all
 * in memory. Both directions pass through an SDL surface that is freed before the method returns.
 * On failure they return false with a reason in `error` and leave `out` as it was.
 */
#include "engine/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstring>

namespace {
// An SDL stream that appends whatever is written to a byte vector.
SDL_RWops* vectorWriter(std::vector<unsigned char>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Lambdas without captures are all SDL's function pointers accept, so the vector travels here;
    // it must outlive the stream.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return Sint64(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        // PNG writing only appends; a seek just reports where the end is
        return Sint64(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t num) -> size_t {
        auto* v = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
        const auto* b = static_cast<const unsigned char*>(p);
        v->insert(v->end(), b, b + size * num);
        // Counts items, not bytes: size 4 and num 3 append 12 bytes and return 3.
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        // Frees the stream alone; the vector stays with the caller.
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}
}  // namespace

bool SdlImageCodec::decode(const std::vector<unsigned char>& bytes, RgbaImage& out, std::string& error,
                           const DecodeBudget&) const {
    // SDL takes the length as an int, so the limit keeps the cast below from overflowing.
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) {
        error = "no picture";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 has SDL_image close the stream, on failure too.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        error = std::string("picture does not decode: ") + IMG_GetError();
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        error = std::string("picture does not convert: ") + SDL_GetError();
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.rgba.resize(size_t(s->w) * size_t(s->h) * 4);
    SDL_LockSurface(s);
    // Row by row, since a surface may pad its rows: at width 3 a row gives 12 bytes, however large
    // the pitch.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.rgba[size_t(y) * size_t(s->w) * 4], static_cast<const unsigned char*>(s->pixels) + y * s->pitch,
                    size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool SdlImageCodec::encodePng(const RgbaImage& picture, std::vector<unsigned char>& out, std::string& error) const {
    // Borrows the picture's pixels without copying; freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(picture.rgba.data()), picture.width,
                                                        picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    std::vector<unsigned char> png;
    SDL_RWops* rw = vectorWriter(png);
    // Saving also closes the stream, so nothing points at `png` when it is moved out.
    bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    SDL_FreeSurface(s);
    if (!ok) {
        error = std::string("cannot write PNG: ") + IMG_GetError();
        return false;
    }
    out = std::move(png);
    return true;
}

void SdlImageCodec::install() { ImageCodec::install(std::make_shared<SdlImageCodec>()); }
