#pragma once
#include <cstdint>
#include <map>

#include <string>
#include <utility>
#include <vector>

#include "engine/Color.h"

class PictureStore;
struct SDL_Renderer;
struct SDL_Texture;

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
    // A white disc fading at its rim, for particles without a picture.
    Picture softDisc();

    // The long side a picture is rasterised at when it is wanted `pixels` big.
    static int bucket(int pixels);
    // The window's first frame comes sooner when big pictures are first rasterised at half size;
    // refineOne() then redoes one of them at full size (call it once a frame). Screenshots leave
    // this off and are sharp at once.
    void setQuickFirstDraw(bool on) { quickFirst_ = on; }
    bool refineOne();
    static constexpr int kQuickAbove = 512;  // long side in pixels

    // A picture rasterised again keeps its old texture until this is called: a frame's plan may
    // still hold it. Call it once the frame is drawn.
    void releaseRetired();

    // How many times pictures were rasterised or loaded, for tests and benchmarks.
    int loads() const { return loads_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t id = 0;
        int rasterSize = 0;  // long side the SVG was rasterised at; 0 for bitmaps
        bool vector = false;
        bool missing = false;
        int refineTo = 0;  // full size still to rasterise, after a quick first draw
    };
    bool load(const std::string& resource, Entry& e, int size);
    bool loadFromStore(const std::string& resource, Entry& e);
    bool available(const std::string& resource) const;
    struct Made {
        SDL_Texture* texture = nullptr;
        uint64_t id = 0;
    };
    Made standIn(int w, int h);

    SDL_Renderer* renderer_;
    std::map<std::string, Entry> pictures_;
    std::map<std::pair<int, int>, Made> standIns_;
    Made disc_;
    const PictureStore* store_ = nullptr;
    long storeReleases_ = 0;
    std::vector<SDL_Texture*> retired_;
    int loads_ = 0;
    bool quickFirst_ = false;
    bool toRefine_ = false;  // some picture may still wait for its full size
};
