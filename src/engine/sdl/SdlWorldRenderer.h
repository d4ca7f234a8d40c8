#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlAreaPainter.h"
#include "engine/sdl/SdlLetterbox.h"
#include "engine/sdl/SdlPictureCache.h"
#include "engine/sdl/SdlTextCache.h"

class World;
class GameObject;
class Sprite;
class Text;
class ParticleBurst;
class Component;

// Draws a world into one SDL renderer: the design picture letter-boxed into the output, sprites,
// text and particle bursts by sorting order, faded by their alpha groups. The window and the
// offscreen screenshots share it, so both show the same picture.
//
// Each frame first becomes a plan: every texture copy with its place, size, tint and position in
// the drawing order. Whether anything changed is the comparison of two plans, so nothing drawn
// can be left out of the check. With a software renderer every copy is made at one to one (each
// picture scaled once into a texture of its drawn size), so redrawing only the changed areas
// gives the same pixels as drawing everything.
class SdlWorldRenderer {
public:
    explicit SdlWorldRenderer(SDL_Renderer* renderer);
    ~SdlWorldRenderer();
    SdlWorldRenderer(const SdlWorldRenderer&) = delete;
    SdlWorldRenderer& operator=(const SdlWorldRenderer&) = delete;

    enum class Redraw {
        Whole,         // clear and draw everything
        IfChanged,     // everything, but only when the plan differs from the last one drawn
        ChangedAreas,  // only the areas that differ; the output must still hold the last picture
    };
    // Draws the world as it stands; the caller presents. False when nothing was drawn. `nowMs`
    // ages the text cache.
    bool draw(const World& world, uint64_t nowMs, Redraw how = Redraw::Whole);
    // The output rectangles the last drawing changed (the whole output after a whole drawing).
    const std::vector<SDL_Rect>& drawnAreas() const { return areas_; }
    bool software() const { return software_; }

    const SdlLetterbox& letterbox() const { return box_; }
    SdlPictureCache& pictures() { return pictures_; }
    SdlTextCache& texts() { return texts_; }
    size_t scaledCopies() const { return scaled_.size(); }
    long scaledCopyBytes() const {
        long bytes = 0;
        for (const auto& [key, s] : scaled_) bytes += s.bytes;
        return bytes;
    }

    // Software, with pictures kept between runs: a big copy is kept once it has been drawn this
    // long (a window dragged bigger passes through many sizes that are not worth keeping).
    static constexpr uint64_t kKeepCopyAfterMs = 1000;
    // How much a held button shrinks.
    static constexpr float kHeldScale = 0.93f;
    // More changed areas than this are drawn as the one rectangle around them.
    static constexpr size_t kMostAreas = 12;
    // Software: a picture drawn bigger than this many screens is not copied at its drawn size.
    static constexpr long kLargestCopy = 4;
    // Software: a picture drawn over at least this share of the screen and more than twice its own
    // pixels is scaled as it is painted, not kept at its drawn size.
    static constexpr long kByAreaShareOfScreen = 8;  // one eighth
    static constexpr long kByAreaGrowth = 2;

private:
    struct Item {
        int order = 0;
        long serial = 0;
        int slot = 0;  // component position on its object: later components draw on top
        const GameObject* object = nullptr;
        const Sprite* sprite = nullptr;
        const Text* text = nullptr;
        const ParticleBurst* burst = nullptr;
        Vec2 position, scale;
        float alpha = 1;
        bool onCanvas = false;  // screen-space UI reaches the window's edges, past the picture
    };
    // One texture copy, in output pixels.
    struct Copy {
        int order = 0;
        long serial = 0;
        int slot = 0, part = 0;  // part: the particle of a burst
        SDL_Rect dst{};
        Uint8 r = 255, g = 255, b = 255, a = 255;
        int flip = 0;
        bool onCanvas = false;
        bool atSize = false;             // the texture is the picture scaled (and flipped) to dst
        bool opaque = false;             // hides whatever is under it
        bool byArea = false;             // scaled up from `pixels` as each area is painted
        SdlPictureCache::Picture pic;    // what the texture is made from; pic.id tells pictures apart
        SDL_Texture* texture = nullptr;  // only valid for the plan being drawn
        const SDL_Surface* pixels = nullptr;  // likewise
        auto key() const { return std::tie(order, serial, slot, part); }
        bool operator==(const Copy& o) const {
            return key() == o.key() && pic.id == o.pic.id && SDL_RectEquals(&dst, &o.dst) && r == o.r && g == o.g &&
                   b == o.b && a == o.a && flip == o.flip && onCanvas == o.onCanvas;
        }
    };
    // what a component is to the drawing (bits of kindOf)
    static constexpr unsigned kSprite = 1, kText = 2, kBurst = 4, kFade = 8, kCanvas = 16, kButton = 32;
    unsigned kindOf(const Component& c);
    void collect(const World& world);
    void plan(uint64_t nowMs);
    void planSprite(const Item& item);
    void planText(const Item& item, uint64_t nowMs);
    void planBurst(const Item& item);
    void add(const Item& item, int part, const SdlPictureCache::Picture& pic, SDL_FRect dst, Color tint, float alpha, int flip);
    SDL_Texture* atDrawnSize(const Copy& c, const SdlPictureCache::Picture& pic);
    SDL_Rect shows(const Copy& c) const;
    void leaveOutCovered();
    void resolveTextures();
    SDL_Rect clipFor(const Copy& c) const;
    void changedAreas();
    void paint(const SDL_Rect& area);

    SDL_Renderer* renderer_;
    bool software_ = false;
    SdlLetterbox box_{1, 1};
    SdlPictureCache pictures_;
    SdlTextCache texts_;
    SdlAreaPainter byArea_;
    std::vector<Item> items_;
    std::unordered_map<const std::type_info*, unsigned> kinds_;
    std::vector<Copy> plan_, drawn_;  // this frame's plan, and the one on the output
    bool drawnValid_ = false;
    bool onlyWhole_ = false;  // this plan has a copy that cannot be redrawn in parts
    std::vector<SDL_Rect> areas_;
    // Software: pictures scaled to the size they are drawn at, kept while the plan uses them.
    using ScaledKey = std::tuple<uint64_t, int, int, int>;  // picture, width, height, flip
    struct Scaled {
        SDL_Texture* texture = nullptr;
        long lastPlan = 0;  // the plan that last used it
        long bytes = 0;
        // A big copy made here, to keep for later runs once it has stayed on screen a while (not
        // every size a window passes through while it is dragged bigger).
        std::string toKeep;  // its picture's resource; empty once kept, or when not to be
        uint64_t madeMs = 0;
    };
    void forgetScaled();
    void keepSettledCopy();
    std::map<ScaledKey, Scaled> scaled_;
    long planNumber_ = 0;
    uint64_t nowMs_ = 0;  // the time of the plan being made
    static constexpr long kKeepScaledPlans = 400;              // frames: past the owl's next breath
    static constexpr long kSpareScaledBytes = 1L << 20;        // kept beyond what is on screen
    // A scene change lets go of what the old scene drew and the new one does not.
    void forgetUndrawn(uint64_t nowMs);
    std::string scene_;  // the scene of the last plan
};
