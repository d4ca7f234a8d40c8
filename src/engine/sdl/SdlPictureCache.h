#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Color.h"

class PictureStore;
class SdlRasterStore;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

// Pictures by resource path as textures of one renderer. SVGs are rasterised at the size they are
// drawn, rounded up to a bucket so a scale tween does not rasterise every frame; a picture that is
// not there yet is drawn as a soft rounded stand-in in a colour of its own, and loaded as soon as
// it appears.
class SdlPictureCache {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        Color base;  // multiplied into the sprite's tint (the stand-in's colour; white otherwise)
        bool standIn = false;
        uint64_t id = 0;  // what the texture holds (SdlTextureId)
        // A picture of the cache's own: its texture may have been let go (see dropIdleSources)
        // and is made again by source(); null for stand-ins.
        const std::string* resource = nullptr;
        bool opaque = false;  // every pixel fully opaque
        int width = 0, height = 0;  // of the texture: the picture's own pixels
        bool none() const { return !texture && !resource; }  // nothing to draw
    };

    explicit SdlPictureCache(SDL_Renderer* renderer);
    ~SdlPictureCache();
    SdlPictureCache(const SdlPictureCache&) = delete;
    SdlPictureCache& operator=(const SdlPictureCache&) = delete;

    // A texture good for drawing `resource` about `pixelsW` x `pixelsH` on screen.
    Picture get(const std::string& resource, int pixelsW, int pixelsH);
    // Where "bytes:" pictures (made at run time) are found; the world's, set before each draw.
    // Textures of pictures released from it are let go.
    void setStore(const PictureStore* store);
    // SVG rasters are kept in `folder` between runs and read back instead of rasterised again;
    // none are kept until this is called (screenshots always rasterise). Big copies at their drawn
    // size are kept too, and a picture whose copies were all kept is not rasterised at all.
    void keepRastersIn(const std::string& folder);
    const SdlRasterStore* rasters() const { return rasters_.get(); }
    // A copy of `picture` at w x h (turned by SDL_RendererFlip `flip`) kept on an earlier run, as
    // a new texture; null when there is none. Only copies of at least kKeptCopyPixels are kept.
    SDL_Texture* keptCopy(const Picture& picture, int w, int h, int flip);
    // Keeps such a copy of the picture `id` of `resource` (ARGB8888 pixels, rows unpadded).
    void keepCopy(const std::string& resource, uint64_t id, int w, int h, int flip, const void* argb);
    static constexpr long kKeptCopyPixels = 512 * 512;
    // A white disc fading at its rim, for particles without a picture.
    Picture softDisc();

    // The long side a picture is rasterised at when it is wanted `pixels` big.
    static int bucket(int pixels);

    // A picture rasterised again keeps its old texture until this is called: a frame's plan may
    // still hold it. Call it once the frame is drawn.
    void releaseRetired();

    // A software renderer draws every picture from a copy scaled to its drawn size, so the raster
    // itself is needed only to make copies at new sizes. Rasters not used for that in
    // kKeepSourceMs are let go; source() makes one again, pixel for pixel the same, when a new
    // size is wanted (a button pressed, a picture shown bigger).
    SDL_Texture* source(const Picture& picture, uint64_t nowMs);
    void dropIdleSources(uint64_t nowMs);
    // The same pixels as source()'s texture, in ARGB8888 to read: for pictures drawn much bigger
    // than they are, scaled area by area as they are painted instead of kept at their drawn size.
    const SDL_Surface* pixels(const Picture& picture, uint64_t nowMs);
    bool holdsRaster(const std::string& resource) const;
    static constexpr uint64_t kKeepSourceMs = 2000;

    // How many times pictures were rasterised or loaded, for tests and benchmarks.
    int loads() const { return loads_; }
    // How many times a picture already made was rasterised again, bigger.
    long regrown() const { return regrown_; }

    // Every plan marks the pictures it draws. After a scene change the textures the new scene's
    // first plan did not draw are let go (the old scene's), instead of staying for the whole run.
    void beginPlan() { ++plan_; }
    void forgetUndrawn();
    bool holds(const std::string& resource) const { return pictures_.count(resource) > 0; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t id = 0;
        int rasterSize = 0;  // long side the SVG was rasterised at; 0 for bitmaps
        bool vector = false;
        bool missing = false;
        long lastPlan = 0;
        uint64_t lastSourceUse = 0;  // ms; when the raster itself was last drawn or copied from
        bool idle = false;           // no texture now: let go, made again by source()
        bool opaque = false;
        int width = 0, height = 0;   // the texture's
        SDL_Surface* surface = nullptr;  // pixels(), while they are used
        uint64_t lastSurfaceUse = 0;
    };
    void letGo(Entry& e);
    Entry* holding(const Picture& picture);
    Entry* holding(const std::string& resource, uint64_t id);
    struct Raster {
        SDL_Surface* surface = nullptr;
        bool vector = false;
        std::string why;  // when there is no surface
        std::optional<bool> opaque = {};  // known without looking when it was kept
    };
    Raster rasterise(const std::string& resource, int size) const;
    bool knownFromEarlierRun(const std::string& resource, Entry& e, int size);
    bool keptSvg(const std::string& resource, std::string& text) const;
    Raster keptRaster(const std::string& svg, int size) const;
    static std::vector<int> copyFacts(const Entry& e, int w, int h, int flip);
    bool load(const std::string& resource, Entry& e, int size);
    bool available(const std::string& resource) const;
    struct Made {
        SDL_Texture* texture = nullptr;
        uint64_t id = 0;
    };
    Made standIn(int w, int h);

    SDL_Renderer* renderer_;
    std::unique_ptr<SdlRasterStore> rasters_;
    std::map<std::string, Entry> pictures_;
    std::map<std::pair<int, int>, Made> standIns_;
    Made disc_;
    const PictureStore* store_ = nullptr;
    long storeReleases_ = 0;
    std::vector<SDL_Texture*> retired_;
    int loads_ = 0;
    long regrown_ = 0;
    long plan_ = 0;
};
