#include "engine/sdl/SdlPictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Log.h"
#include "engine/pictures/PictureStore.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlRasterStore.h"
#include "engine/sdl/SdlTextureId.h"

namespace {
constexpr int kBucketStep = 64;
constexpr int kMaxRaster = 2048;

// Log each missing picture once per run, however many renderers draw it.
void reportMissing(const std::string& resource, const std::string& why) {
    static std::set<std::string> told;
    if (told.insert(resource).second) Log::line("missing picture " + resource + " (" + why + "), drawing a stand-in");
}

Color standInColour(const std::string& resource) {
    static const Color palette[] = {{126, 196, 255, 255}, {255, 190, 120, 255}, {150, 220, 150, 255},
                                    {240, 160, 210, 255}, {200, 180, 255, 255}, {255, 225, 120, 255}};
    unsigned h = 2166136261u;
    for (unsigned char c : resource) h = (h ^ c) * 16777619u;
    return palette[h % (sizeof palette / sizeof palette[0])];
}

// A picture's SVG text; false when there is no such file (a PNG is looked for then).
bool readSvg(const std::string& path, std::string& text) {
    constexpr std::streamsize kMaxSvg = 4 << 20;  // ours are a few KB
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (std::streamsize(text.size()) > kMaxSvg) text.clear();  // drawn as unreadable
    return true;
}

// Whether every pixel of a picture is fully opaque (what is under it never shows).
bool opaque(const SDL_Surface* s) {
    if (!s->format->Amask) return s->format->BytesPerPixel >= 3;
    if (s->format->BytesPerPixel != 4) return false;
    const Uint32 mask = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) return false;
    }
    return true;
}

// Takes over the surface and frees it even when no texture can be made. Null is accepted, so a
// loader's result can be passed straight in.
SDL_Texture* toTexture(SDL_Renderer* r, SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Coverage-shaded white shape: `alphaAt(x, y)` gives 0..1 for a pixel centre.
template <class F>
SDL_Surface* paint(int w, int h, F alphaAt) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // a touch lighter at the top, so a stand-in reads as a soft tile rather than a hole
        Uint32 shade = Uint32(255 - 30 * y / std::max(h - 1, 1));
        for (int x = 0; x < w; ++x) {
            float a = std::clamp(alphaAt(float(x) + 0.5f, float(y) + 0.5f), 0.0f, 1.0f);
            // Packed as ARGB with rounded alpha: coverage 0.5 becomes 128. The shade runs from 255
            // in the top row to 225 in the bottom one and is not multiplied by alpha, as the blend
            // mode expects.
            row[x] = (Uint32(a * 255 + 0.5f) << 24) | (shade << 16) | (shade << 8) | shade;
        }
    }
    return s;
}
}  // namespace

SdlPictureCache::SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

void SdlPictureCache::keepRastersIn(const std::string& folder) {
    rasters_ = folder.empty() ? nullptr : std::make_unique<SdlRasterStore>(folder);
}

// The SVG text a kept picture is found by; false when pictures are not kept or it has no SVG.
bool SdlPictureCache::keptSvg(const std::string& resource, std::string& text) const {
    return rasters_ && !PictureStore::isStoreName(resource) && readSvg(Resources::file(resource, ".svg"), text);
}

// What a copy's pixels depend on besides its SVG: the raster it is scaled from, its size and turn.
std::vector<int> SdlPictureCache::copyFacts(const Entry& e, int w, int h, int flip) {
    return {e.rasterSize, w, h, flip};
}

// A picture rasterised at this size on an earlier run is known by the header kept with its
// pixels: the entry starts without them, as one let go does (source() makes them when they are
// wanted), and copies kept at their drawn size are read back without them (keptCopy).
bool SdlPictureCache::knownFromEarlierRun(const std::string& resource, Entry& e, int size) {
    std::string text;
    SdlRasterStore::Shape shape;
    if (!keptSvg(resource, text) || !rasters_->shape(text, {size}, SDL_PIXELFORMAT_RGBA32, shape)) return false;
    e = {nullptr, newTextureId(), size, true, false};
    e.idle = true;
    e.opaque = shape.opaque;
    e.width = shape.width;
    e.height = shape.height;
    return true;
}

// A raster kept on an earlier run, read into a new surface; no surface when there is none.
SdlPictureCache::Raster SdlPictureCache::keptRaster(const std::string& svg, int size) const {
    Raster kept{nullptr, true, ""};
    const bool ok = rasters_->read(svg, {size}, SDL_PIXELFORMAT_RGBA32, [&](const SdlRasterStore::Shape& shape) {
        kept.surface = SDL_CreateRGBSurfaceWithFormat(0, shape.width, shape.height, 32, SDL_PIXELFORMAT_RGBA32);
        kept.opaque = shape.opaque;
        return kept.surface && kept.surface->pitch == shape.width * 4 ? kept.surface->pixels : nullptr;
    });
    if (!ok && kept.surface) {
        SDL_FreeSurface(kept.surface);
        kept.surface = nullptr;
    }
    return kept;
}

SDL_Texture* SdlPictureCache::keptCopy(const Picture& picture, int w, int h, int flip) {
    std::string text;
    Entry* e = holding(picture);
    if (!e || !e->vector || long(w) * h < kKeptCopyPixels || !keptSvg(*picture.resource, text)) return nullptr;
    SDL_Texture* t = nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    const bool ok = rasters_->read(text, copyFacts(*e, w, h, flip), SDL_PIXELFORMAT_ARGB8888, [&](const SdlRasterStore::Shape& s) -> void* {
        if (s.width != w || s.height != h) return nullptr;
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0 || pitch != w * 4) return nullptr;
        return pixels;
    });
    if (t && pixels) SDL_UnlockTexture(t);
    if (!ok && t) SDL_DestroyTexture(t);
    return ok ? t : nullptr;
}

void SdlPictureCache::keepCopy(const std::string& resource, uint64_t id, int w, int h, int flip, const void* pixels) {
    std::string text;
    Entry* e = holding(resource, id);
    if (e && e->vector && long(w) * h >= kKeptCopyPixels && keptSvg(resource, text))
        rasters_->keep(text, copyFacts(*e, w, h, flip), SDL_PIXELFORMAT_ARGB8888, pixels, {w, h, e->opaque});
}

SdlPictureCache::~SdlPictureCache() {
    for (auto& [name, e] : pictures_) letGo(e);
    for (auto& [size, t] : standIns_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (disc_.texture) SDL_DestroyTexture(disc_.texture);
    releaseRetired();
}

void SdlPictureCache::releaseRetired() {
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
}

// Rounds up to a multiple of 64 and stops at 2048: 64 stays 64, 65 gives 128 and 3000 gives 2048.
// Zero and negative sizes count as 1, so the result is at least 64.
int SdlPictureCache::bucket(int pixels) {
    int b = (std::max(pixels, 1) + kBucketStep - 1) / kBucketStep * kBucketStep;
    return std::min(b, kMaxRaster);
}

void SdlPictureCache::setStore(const PictureStore* store) {
    bool unchanged = store == store_ && store && store->releases() == storeReleases_;
    store_ = store;
    if (unchanged || !store) return;
    storeReleases_ = store->releases();
    // each level screen makes its promo pictures anew: the old ones' textures must not pile up
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (PictureStore::isStoreName(it->first) && !store->find(it->first)) {
            letGo(it->second);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlPictureCache::available(const std::string& resource) const {
    if (PictureStore::isStoreName(resource)) return store_ && store_->find(resource);
    return Resources::exists(resource, ".svg") || Resources::exists(resource, ".png");
}

// A picture's pixels as they are made: a store picture (borrowed; the store keeps them), an SVG
// with its long side fitted to `size`, or a PNG. No surface, and why, when there is none.
SdlPictureCache::Raster SdlPictureCache::rasterise(const std::string& resource, int size) const {
    if (PictureStore::isStoreName(resource)) {
        const ::RgbaImage* p = store_ ? store_->find(resource) : nullptr;
        if (!p) return {nullptr, false, "not made yet"};
        return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(p->rgba.data()), p->width, p->height, 32,
                                                   p->width * 4, SDL_PIXELFORMAT_RGBA32),
                false, ""};
    }
    std::string svg = Resources::file(resource, ".svg"), text;
    if (readSvg(svg, text)) {
        if (Raster kept = rasters_ ? keptRaster(text, size) : Raster{}; kept.surface) return kept;
        // fits the long side into size x size, keeping the picture's proportions
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
        Raster made{rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr, true, ""};
        if (rw) SDL_RWclose(rw);
        if (!made.surface) return {nullptr, true, std::string("unreadable SVG: ") + IMG_GetError()};
        made.opaque = opaque(made.surface);
        if (rasters_ && made.surface->format->format == SDL_PIXELFORMAT_RGBA32 && made.surface->pitch == made.surface->w * 4)
            rasters_->keep(text, {size}, SDL_PIXELFORMAT_RGBA32, made.surface->pixels,
                           {made.surface->w, made.surface->h, *made.opaque});
        return made;
    }
    SDL_Surface* s = IMG_Load(Resources::file(resource, ".png").c_str());
    return {s, false, s ? "" : "no " + svg + " or .png"};
}

bool SdlPictureCache::load(const std::string& resource, Entry& e, int size) {
    if (e.surface) SDL_FreeSurface(e.surface);  // the pixels of the raster being replaced
    e.surface = nullptr;
    Raster r = rasterise(resource, size);
    const bool whole = r.surface && (r.opaque ? *r.opaque : opaque(r.surface));
    SDL_Texture* t = toTexture(renderer_, r.surface);  // the texture holds its own copy of the pixels
    if (!t) {
        reportMissing(resource, r.surface ? std::string("no texture: ") + SDL_GetError() : r.why);
        return false;
    }
    ++loads_;
    if (e.texture) retired_.push_back(e.texture);
    e = {t, newTextureId(), r.vector ? size : 0, r.vector, false};
    e.opaque = whole;
    SDL_QueryTexture(t, nullptr, nullptr, &e.width, &e.height);
    return true;
}

SdlPictureCache::Picture SdlPictureCache::get(const std::string& resource, int pixelsW, int pixelsH) {
    int want = bucket(std::max(pixelsW, pixelsH));
    auto [it, fresh] = pictures_.try_emplace(resource);
    Entry& e = it->second;
    if (fresh) {
        if (!knownFromEarlierRun(resource, e, want) && !load(resource, e, want)) e.missing = true;
    } else if (e.missing && available(resource)) {
        // it has appeared since (a file written, a picture made): no stand-in for the rest of the run
        if (load(resource, e, want)) e.missing = false;
    } else if (e.vector && want > e.rasterSize) {
        // shown bigger than ever before: rasterise again rather than blur; never shrinks back
        if (load(resource, e, want)) ++regrown_;
    }
    e.lastPlan = plan_;  // after any load, which makes the entry anew
    if (!e.missing) return {e.texture, Color{}, false, e.id, &it->first, e.opaque, e.width, e.height};
    Made s = standIn(bucket(pixelsW), bucket(pixelsH));
    return {s.texture, standInColour(resource), true, s.id};
}

void SdlPictureCache::forgetUndrawn() {
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.lastPlan == plan_) {
            ++it;
            continue;
        }
        letGo(it->second);
        it = pictures_.erase(it);
    }
}

void SdlPictureCache::letGo(Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.surface) SDL_FreeSurface(e.surface);
    e.texture = nullptr;
    e.surface = nullptr;
}

// The entry that still holds `picture`: none for stand-ins, texts and pictures rasterised bigger
// since it was planned.
SdlPictureCache::Entry* SdlPictureCache::holding(const Picture& picture) {
    return picture.resource ? holding(*picture.resource, picture.id) : nullptr;
}

SdlPictureCache::Entry* SdlPictureCache::holding(const std::string& resource, uint64_t id) {
    auto it = pictures_.find(resource);
    if (it == pictures_.end() || it->second.missing || it->second.id != id) return nullptr;
    return &it->second;
}

SDL_Texture* SdlPictureCache::source(const Picture& picture, uint64_t nowMs) {
    Entry* e = holding(picture);
    if (!e) return picture.texture;  // its own texture (a replaced one is kept until the frame is drawn)
    if (e->idle) {
        // the same file or store picture at the same size gives the same pixels: its old id, and
        // the copies already made from it, stay good
        Entry kept = *e;
        if (!load(*picture.resource, *e, kept.rasterSize)) return nullptr;
        e->id = kept.id;
        e->lastPlan = kept.lastPlan;
    }
    e->lastSourceUse = nowMs;
    return e->texture;
}

void SdlPictureCache::dropIdleSources(uint64_t nowMs) {
    for (auto& [resource, e] : pictures_) {
        if (e.texture && !e.missing && nowMs >= e.lastSourceUse + kKeepSourceMs) {
            SDL_DestroyTexture(e.texture);
            e.texture = nullptr;
            e.idle = true;
        }
        if (e.surface && nowMs >= e.lastSurfaceUse + kKeepSourceMs) {
            SDL_FreeSurface(e.surface);
            e.surface = nullptr;
        }
    }
}

const SDL_Surface* SdlPictureCache::pixels(const Picture& picture, uint64_t nowMs) {
    Entry* e = holding(picture);
    if (!e) return nullptr;  // rasterised again since: drawn from the new one next frame
    if (!e->surface) {
        // the same pixels as the texture, readable
        Raster r = rasterise(*picture.resource, e->rasterSize);
        e->surface = r.surface ? SDL_ConvertSurfaceFormat(r.surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (r.surface) SDL_FreeSurface(r.surface);
    }
    e->lastSurfaceUse = nowMs;
    return e->surface;
}

bool SdlPictureCache::holdsRaster(const std::string& resource) const {
    auto it = pictures_.find(resource);
    return it != pictures_.end() && it->second.texture;
}

SdlPictureCache::Made SdlPictureCache::standIn(int w, int h) {
    auto& made = standIns_[{w, h}];
    if (!made.texture) {
        float r = 0.22f * float(std::min(w, h));
        float hw = float(w) / 2, hh = float(h) / 2;
        made = {toTexture(renderer_, paint(w, h, [&](float x, float y) {
                          // signed distance to a rounded rectangle one pixel inside the edge
                          float qx = std::abs(x - hw) - (hw - 1 - r), qy = std::abs(y - hh) - (hh - 1 - r);
                          float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                          float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
                          return 0.5f - d;
                      })),
                newTextureId()};
    }
    return made;
}

SdlPictureCache::Picture SdlPictureCache::softDisc() {
    if (!disc_.texture) {
        constexpr int n = 64;
        disc_ = {toTexture(renderer_, paint(n, n, [](float x, float y) {
                               // d is 0 at the centre and 1 at the rim. Halfway out the alpha is
                               // 0.75; in the corners d passes 1 and the negative result is
                               // clamped to clear.
                               float d = std::hypot(x - n / 2.0f, y - n / 2.0f) / (n / 2.0f);
                               return 1.0f - d * d;
                           })),
                 newTextureId()};
    }
    return {disc_.texture, Color{}, false, disc_.id};
}
