#include "engine/sdl/SdlWorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiButton.h"
#include "engine/core/World.h"

namespace {
constexpr SDL_Color kBars{8, 10, 24, 255};
constexpr SDL_Color kBackground{28, 44, 84, 255};

// A well-mixed number in [0, 1) for particle `i` of a burst, so the same seed flies the same way.
float unit(unsigned seed, unsigned i, unsigned salt) {
    uint32_t h = seed ^ (i * 0x9E3779B9u) ^ (salt * 0x85EBCA6Bu);
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return float(h) / 4294967296.0f;
}

Uint8 channel(float v) { return Uint8(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

int flipFor(Vec2 scale) {
    int f = SDL_FLIP_NONE;
    if (scale.x < 0) f |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) f |= SDL_FLIP_VERTICAL;
    return f;
}

// Whole pixels as SDL's software renderer takes them from a float rectangle.
SDL_Rect whole(SDL_FRect r) { return {int(r.x), int(r.y), int(r.w), int(r.h)}; }
}  // namespace

SdlWorldRenderer::SdlWorldRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), pictures_(renderer), texts_(renderer), byArea_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlWorldRenderer::~SdlWorldRenderer() {
    for (auto& [key, s] : scaled_) SDL_DestroyTexture(s.texture);
}

// What a component is to the drawing, by its type: found once per type with dynamic_cast (so a
// subclass counts as its base), then by comparing type_info addresses, which is far cheaper than
// casting every component of every object every frame.
unsigned SdlWorldRenderer::kindOf(const Component& c) {
    const std::type_info* type = &typeid(c);
    if (auto it = kinds_.find(type); it != kinds_.end()) return it->second;
    unsigned kind = (dynamic_cast<const Sprite*>(&c) ? kSprite : 0) | (dynamic_cast<const Text*>(&c) ? kText : 0) |
                    (dynamic_cast<const ParticleBurst*>(&c) ? kBurst : 0) | (dynamic_cast<const AlphaGroup*>(&c) ? kFade : 0) |
                    (dynamic_cast<const Canvas*>(&c) ? kCanvas : 0) | (dynamic_cast<const UiButton*>(&c) ? kButton : 0);
    kinds_.emplace(type, kind);
    return kind;
}

void SdlWorldRenderer::collect(const World& world) {
    items_.clear();
    world.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        int slot = 0;
        bool any = false;
        for (auto& c : o.components()) {
            ++slot;
            unsigned kind = kindOf(*c);
            auto* sprite = kind & kSprite ? static_cast<const Sprite*>(c.get()) : nullptr;
            auto* text = kind & kText ? static_cast<const Text*>(c.get()) : nullptr;
            auto* burst = kind & kBurst ? static_cast<const ParticleBurst*>(c.get()) : nullptr;
            if ((sprite && sprite->visible) || (text && text->visible) || burst) {
                Item item;
                item.order = sprite ? sprite->order : text ? text->order : burst->order;
                item.serial = o.serial();
                item.slot = slot;
                item.object = &o;
                item.sprite = sprite && sprite->visible ? sprite : nullptr;
                item.text = text && text->visible ? text : nullptr;
                item.burst = burst;
                items_.push_back(item);
                any = true;
            }
        }
        if (!any) return;
        // Fade and held-button shrink come from the object and everything above it.
        Vec2 pos = o.worldPosition(), scale = o.worldScale();
        float alpha = 1;
        bool onCanvas = false;
        for (const GameObject* a = &o; a; a = a->parent()) {
            // the first of each kind on an object counts, as get<T>() would find it
            bool faded = false, button = false;
            for (auto& c : a->components()) {
                unsigned kind = kindOf(*c);
                if ((kind & kFade) && !faded) {
                    faded = true;
                    alpha *= std::clamp(static_cast<const AlphaGroup*>(c.get())->alpha, 0.0f, 1.0f);
                }
                if (kind & kCanvas) onCanvas = true;
                if ((kind & kButton) && !button) {
                    button = true;
                    if (static_cast<const UiButton*>(c.get())->held) {
                        Vec2 centre = a->worldPosition();
                        pos = centre + (pos - centre) * kHeldScale;
                        scale = scale * kHeldScale;
                    }
                }
            }
        }
        for (size_t k = items_.size(); k-- > 0 && items_[k].object == &o;) {
            items_[k].position = pos;
            items_[k].scale = scale;
            items_[k].alpha = alpha;
            items_[k].onCanvas = onCanvas;
        }
    });
    std::erase_if(items_, [](const Item& i) { return i.alpha <= 0 || i.scale.x == 0 || i.scale.y == 0; });
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.serial != b.serial) return a.serial < b.serial;
        return a.slot < b.slot;
    });
}

void SdlWorldRenderer::plan(uint64_t nowMs) {
    nowMs_ = nowMs;
    ++planNumber_;
    plan_.clear();
    onlyWhole_ = false;
    pictures_.beginPlan();
    for (const Item& item : items_) {
        if (item.sprite) planSprite(item);
        else if (item.text) planText(item, nowMs);
        else if (item.burst) planBurst(item);
    }
    leaveOutCovered();
    resolveTextures();
    forgetScaled();
    // every copy is made from its raster only once: what no new size needed lately is let go
    if (software_) pictures_.dropIdleSources(nowMs);
    if (software_ && pictures_.rasters()) keepSettledCopy();
}

// Idle motion comes back to the same few sizes (a breath, a glow), so scaled copies the plan no
// longer uses are kept a while, within a memory budget, oldest forgotten first.
void SdlWorldRenderer::forgetScaled() {
    std::vector<std::pair<long, ScaledKey>> unused;
    long bytes = 0;
    for (auto& [key, s] : scaled_)
        if (s.lastPlan != planNumber_) {
            unused.emplace_back(s.lastPlan, key);
            bytes += s.bytes;
        }
    std::sort(unused.begin(), unused.end());
    for (auto& [lastPlan, key] : unused) {
        if (bytes <= kSpareScaledBytes && planNumber_ - lastPlan <= kKeepScaledPlans) break;
        auto it = scaled_.find(key);
        bytes -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        scaled_.erase(it);
    }
}

void SdlWorldRenderer::add(const Item& item, int part, const SdlPictureCache::Picture& pic, SDL_FRect dst, Color c,
                           float alpha, int flip) {
    if (pic.none()) return;
    Copy copy;
    copy.order = item.order;
    copy.serial = item.serial;
    copy.slot = item.slot;
    copy.part = part;
    copy.dst = whole(dst);
    copy.r = Uint8(c.r * pic.base.r / 255);
    copy.g = Uint8(c.g * pic.base.g / 255);
    copy.b = Uint8(c.b * pic.base.b / 255);
    copy.a = channel(float(c.a) * float(pic.base.a) / 255.0f * alpha);
    copy.flip = flip;
    copy.onCanvas = item.onCanvas;
    SDL_Rect reach = clipFor(copy);
    if (copy.a == 0 || !SDL_HasIntersection(&copy.dst, &reach)) return;  // nothing would show
    // A picture blown up far past the screen is not copied at that size; it is drawn scaled, and
    // the frames it shows in are drawn whole, so no clipped edge shows.
    long drawnPixels = long(copy.dst.w) * copy.dst.h, screen = long(box_.outputWidth()) * box_.outputHeight();
    copy.atSize = software_ && drawnPixels <= kLargestCopy * screen;
    if (software_ && !copy.atSize) onlyWhole_ = true;
    copy.byArea = copy.atSize && pic.resource && drawnPixels * kByAreaShareOfScreen >= screen &&
                  drawnPixels > kByAreaGrowth * long(pic.width) * pic.height;
    copy.opaque = copy.atSize && pic.opaque && copy.a == 255;
    copy.pic = pic;
    plan_.push_back(copy);
}

// The part of the output a copy reaches.
SDL_Rect SdlWorldRenderer::shows(const Copy& c) const {
    SDL_Rect reach = clipFor(c), in{};
    SDL_IntersectRect(&c.dst, &reach, &in);
    return in;
}

// What is wholly under an opaque picture never shows: it is left out of the plan, so no copy of
// it is made or kept (a second background behind the first, a scene under the loading screen).
void SdlWorldRenderer::leaveOutCovered() {
    std::vector<std::pair<size_t, SDL_Rect>> covers;  // opaque copies and where they show
    for (size_t i = 0; i < plan_.size(); ++i)
        if (plan_[i].opaque) covers.emplace_back(i, shows(plan_[i]));
    if (covers.empty()) return;
    size_t kept = 0;
    for (size_t i = 0; i < plan_.size(); ++i) {
        const SDL_Rect in = shows(plan_[i]);
        bool covered = std::any_of(covers.begin(), covers.end(), [&](const auto& c) {
            const SDL_Rect& r = c.second;
            return c.first > i && in.x >= r.x && in.y >= r.y && in.x + in.w <= r.x + r.w && in.y + in.h <= r.y + r.h;
        });
        if (!covered) plan_[kept++] = plan_[i];
    }
    plan_.resize(kept);
}

// Each copy's texture, once the plan knows which copies are drawn.
void SdlWorldRenderer::resolveTextures() {
    std::erase_if(plan_, [this](Copy& c) {
        if (c.byArea) return (c.pixels = pictures_.pixels(c.pic, nowMs_)) == nullptr;
        c.texture = c.atSize ? atDrawnSize(c, c.pic) : pictures_.source(c.pic, nowMs_);
        return c.texture == nullptr;
    });
}

// A software copy that scales clips differently from the same copy unclipped, so every picture is
// scaled once, whole, to the size it is drawn at; copies are then one to one and clip exactly.
SDL_Texture* SdlWorldRenderer::atDrawnSize(const Copy& c, const SdlPictureCache::Picture& pic) {
    const ScaledKey key{c.pic.id, c.dst.w, c.dst.h, c.flip};
    if (auto made = scaled_.find(key); made != scaled_.end()) {
        made->second.lastPlan = planNumber_;
        return made->second.texture;
    }
    auto remember = [&](SDL_Texture* t) -> Scaled& {
        Scaled& s = scaled_[key];
        s = {t, planNumber_, long(c.dst.w) * c.dst.h * 4};
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return s;
    };
    // kept from an earlier run: its raster is not needed
    if (SDL_Texture* kept = pictures_.keptCopy(pic, c.dst.w, c.dst.h, c.flip)) return remember(kept).texture;
    SDL_Texture* source = pictures_.source(pic, nowMs_);
    if (!source) return nullptr;
    int w = 0, h = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &w, &h);
    if (w == c.dst.w && h == c.dst.h && c.flip == SDL_FLIP_NONE) return source;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, c.dst.w, c.dst.h);
    if (!t) return nullptr;
    Scaled& made = remember(t);
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    // copied, not blended: every pixel of the new texture is written, its alpha too
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopyEx(renderer_, source, nullptr, nullptr, 0, nullptr, SDL_RendererFlip(c.flip));
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    if (long(c.dst.w) * c.dst.h >= SdlPictureCache::kKeptCopyPixels && pictures_.rasters() && pic.resource) {
        made.toKeep = *pic.resource;
        made.madeMs = nowMs_;
    }
    return t;
}

// One big copy a plan, once it has been on screen kKeepCopyAfterMs, is read back and kept for
// later runs (see SdlPictureCache::keepCopy).
void SdlWorldRenderer::keepSettledCopy() {
    for (auto& [key, s] : scaled_) {
        if (s.toKeep.empty() || s.lastPlan != planNumber_ || nowMs_ < s.madeMs + kKeepCopyAfterMs) continue;
        const auto [id, w, h, flip] = key;
        std::vector<Uint32> pixels(size_t(w) * size_t(h));
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, s.texture);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0)
            pictures_.keepCopy(s.toKeep, id, w, h, flip, pixels.data());
        SDL_SetRenderTarget(renderer_, target);
        s.toKeep.clear();
        return;
    }
}

void SdlWorldRenderer::planSprite(const Item& item) {
    const Sprite& s = *item.sprite;
    float ppu = box_.pixelsPerUnit();
    float w = std::abs(s.size.x * item.scale.x) * ppu, h = std::abs(s.size.y * item.scale.y) * ppu;
    if (w < 0.5f || h < 0.5f || s.color.a == 0) return;
    // rasterised at its own size at least, so growing from nothing does not rasterise every step
    int rw = int(std::ceil(std::max(w, std::abs(s.size.x) * ppu)));
    int rh = int(std::ceil(std::max(h, std::abs(s.size.y) * ppu)));
    auto pic = pictures_.get(s.image, rw, rh);
    Vec2 c = box_.toPixels(item.position);
    add(item, 0, pic, {c.x - w / 2, c.y - h / 2, w, h}, s.color, item.alpha, flipFor(item.scale));
}

void SdlWorldRenderer::planText(const Item& item, uint64_t nowMs) {
    const Text& t = *item.text;
    float ppu = box_.pixelsPerUnit();
    int px = int(std::lround(t.size * ppu));
    int wrapPx = t.wrap ? std::max(1, int(std::lround(t.wrapWidth * ppu))) : 0;
    bool centred = t.align == Text::Align::Center;
    if (t.color.a == 0) return;
    auto r = texts_.get(t.text, px, t.bold, wrapPx, centred, nowMs);
    // rendered at the unscaled size; a label shrinks with its button
    float w = float(r.width) * std::abs(item.scale.x), h = float(r.height) * std::abs(item.scale.y);
    if (float fit = t.fitWidth * ppu; t.fitWidth > 0 && w > fit) {
        h *= fit / w;
        w = fit;
    }
    Vec2 c = box_.toPixels(item.position);
    add(item, 0, {r.texture, Color{}, false, r.id}, {centred ? c.x - w / 2 : c.x, c.y - h / 2, w, h}, t.color, item.alpha,
        flipFor(item.scale));
}

void SdlWorldRenderer::planBurst(const Item& item) {
    const ParticleBurst& b = *item.burst;
    if (b.lifetime <= 0 || b.elapsed < 0 || b.elapsed >= b.lifetime || b.count <= 0) return;
    float f = b.elapsed / b.lifetime;
    float ppu = box_.pixelsPerUnit();
    float scale = (std::abs(item.scale.x) + std::abs(item.scale.y)) / 2;
    float size = b.particleSize * scale * ppu * (1 - 0.35f * f);
    if (size < 0.5f) return;
    int need = int(std::ceil(b.particleSize * ppu));
    auto pic = pictures_.get(b.image, need, need);
    if (pic.standIn || pic.none()) pic = pictures_.softDisc();
    // eases out: quick at first, slowing as it fades
    float travelled = b.speed * b.elapsed * (1 - 0.4f * f);
    float turn = unit(b.seed, 0, 7) * 2 * std::numbers::pi_v<float>;
    for (int i = 0; i < b.count; ++i) {
        auto k = unsigned(i);
        float angle = turn + (float(i) + 0.8f * (unit(b.seed, k, 1) - 0.5f)) / float(b.count) * 2 * std::numbers::pi_v<float>;
        float reach = travelled * (0.55f + 0.45f * unit(b.seed, k, 2));
        Vec2 p = box_.toPixels(item.position + Vec2{std::cos(angle), std::sin(angle)} * reach);
        add(item, i, pic, {p.x - size / 2, p.y - size / 2, size, size}, b.color, item.alpha * (1 - f), SDL_FLIP_NONE);
    }
}

// The rectangles where the new plan differs from the drawn one: a copy that changed, came or went
// marks where it was and where it is. Both plans are in drawing order, so one walk finds them.
void SdlWorldRenderer::changedAreas() {
    areas_.clear();
    auto mark = [&](const Copy& c) {
        if (SDL_Rect in = shows(c); !SDL_RectEmpty(&in)) areas_.push_back(in);
    };
    size_t i = 0, j = 0;
    while (i < drawn_.size() || j < plan_.size()) {
        if (j == plan_.size() || (i < drawn_.size() && drawn_[i].key() < plan_[j].key())) {
            mark(drawn_[i++]);
        } else if (i == drawn_.size() || plan_[j].key() < drawn_[i].key()) {
            mark(plan_[j++]);
        } else {
            if (!(drawn_[i] == plan_[j])) {
                mark(drawn_[i]);
                mark(plan_[j]);
            }
            ++i, ++j;
        }
    }
    // overlapping areas become one, so no pixel is drawn twice
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < areas_.size() && !merged; ++a)
            for (size_t b = a + 1; b < areas_.size() && !merged; ++b)
                if (SDL_HasIntersection(&areas_[a], &areas_[b])) {
                    SDL_UnionRect(&areas_[a], &areas_[b], &areas_[a]);
                    areas_.erase(areas_.begin() + long(b));
                    merged = true;
                }
    }
    if (areas_.size() > kMostAreas) {
        SDL_Rect all = areas_[0];
        for (const SDL_Rect& r : areas_) SDL_UnionRect(&all, &r, &all);
        areas_.assign(1, all);
    }
}

// Where a copy may show: the world stays inside the picture; the screen-space UI reaches the
// window's edges, over the bars.
SDL_Rect SdlWorldRenderer::clipFor(const Copy& c) const {
    if (c.onCanvas) return {0, 0, box_.outputWidth(), box_.outputHeight()};
    return {box_.x(), box_.y(), box_.width(), box_.height()};
}

// Paints one area of the output from nothing: bars, the picture's background, then every copy
// that reaches into it, in drawing order.
void SdlWorldRenderer::paint(const SDL_Rect& area) {
    SDL_Rect picture{box_.x(), box_.y(), box_.width(), box_.height()}, inside;
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderFillRect(renderer_, &area);
    if (SDL_IntersectRect(&area, &picture, &inside)) {
        SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
        SDL_RenderFillRect(renderer_, &inside);
    }
    bool canvasClip = true;  // the clip set is the area itself
    for (const Copy& c : plan_) {
        SDL_Rect reach = clipFor(c), clip;
        if (!SDL_IntersectRect(&reach, &area, &clip) || !SDL_HasIntersection(&c.dst, &clip)) continue;
        if (c.onCanvas != canvasClip) {
            canvasClip = c.onCanvas;
            SDL_RenderSetClipRect(renderer_, &clip);
        }
        if (c.byArea) {
            byArea_.paint(c.pixels, c.dst, c.flip, clip, {c.r, c.g, c.b, c.a}, c.pic.opaque);
            continue;
        }
        SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(c.texture, c.a);
        if (c.atSize) SDL_RenderCopy(renderer_, c.texture, nullptr, &c.dst);  // flips are in the scaled copy
        else SDL_RenderCopyEx(renderer_, c.texture, nullptr, &c.dst, 0, nullptr, SDL_RendererFlip(c.flip));
    }
}

bool SdlWorldRenderer::draw(const World& world, uint64_t nowMs, Redraw how) {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    bool resized = ow != box_.outputWidth() || oh != box_.outputHeight();
    box_ = SdlLetterbox(ow, oh);
    pictures_.setStore(&world.pictures());
    collect(world);
    plan(nowMs);
    areas_.clear();
    const bool newScene = world.sceneName() != scene_;
    scene_ = world.sceneName();
    if (resized || !drawnValid_) how = Redraw::Whole;
    else if (how != Redraw::Whole && plan_ == drawn_) {
        if (newScene) forgetUndrawn(nowMs);
        pictures_.releaseRetired();
        return false;
    }
    if (onlyWhole_) how = Redraw::Whole;
    if (how == Redraw::ChangedAreas) changedAreas();
    else areas_.push_back({0, 0, ow, oh});
    for (const SDL_Rect& area : areas_) paint(area);
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawn_.swap(plan_);
    drawnValid_ = true;
    texts_.sweep(nowMs);
    if (newScene) forgetUndrawn(nowMs);
    pictures_.releaseRetired();
    return !areas_.empty();
}

// What the old scene drew and the new one does not: its pictures, texts and scaled copies.
void SdlWorldRenderer::forgetUndrawn(uint64_t nowMs) {
    pictures_.forgetUndrawn();
    texts_.forgetUndrawn(nowMs);
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.lastPlan == planNumber_) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = scaled_.erase(it);
    }
}
