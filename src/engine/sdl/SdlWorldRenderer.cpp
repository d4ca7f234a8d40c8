#include "engine/sdl/SdlWorldRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/AlphaGroup.h"
#include "engine/Canvas.h"
#include "engine/ParticleBurst.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/UiButton.h"
#include "engine/World.h"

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

void tint(SDL_Texture* t, Color c, Color base, float alpha) {
    SDL_SetTextureColorMod(t, Uint8(c.r * base.r / 255), Uint8(c.g * base.g / 255), Uint8(c.b * base.b / 255));
    SDL_SetTextureAlphaMod(t, channel(float(c.a) * float(base.a) / 255.0f * alpha));
}

SDL_RendererFlip flipFor(Vec2 scale) {
    int f = SDL_FLIP_NONE;
    if (scale.x < 0) f |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) f |= SDL_FLIP_VERTICAL;
    return SDL_RendererFlip(f);
}
}  // namespace

SdlWorldRenderer::SdlWorldRenderer(SDL_Renderer* renderer) : renderer_(renderer), pictures_(renderer), texts_(renderer) {}

void SdlWorldRenderer::collect(const World& world) {
    items_.clear();
    world.forEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        int slot = 0;
        bool any = false;
        for (auto& c : o.components()) {
            ++slot;
            auto* sprite = dynamic_cast<const Sprite*>(c.get());
            auto* text = dynamic_cast<const Text*>(c.get());
            auto* burst = dynamic_cast<const ParticleBurst*>(c.get());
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
            if (auto* g = a->get<AlphaGroup>()) alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
            if (a->get<Canvas>()) onCanvas = true;
            if (auto* b = a->get<UiButton>(); b && b->held) {
                Vec2 centre = a->worldPosition();
                pos = centre + (pos - centre) * kHeldScale;
                scale = scale * kHeldScale;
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

uint64_t SdlWorldRenderer::signature() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    auto mixValue = [&mix](const auto& v) { mix(&v, sizeof v); };
    mixValue(box_.width());
    mixValue(box_.height());
    mixValue(box_.outputWidth());
    mixValue(box_.outputHeight());
    for (const Item& i : items_) {
        mixValue(i.order);
        mixValue(i.serial);
        mixValue(i.position);
        mixValue(i.scale);
        mixValue(i.alpha);
        mixValue(i.onCanvas);
        if (i.sprite) {
            mixValue(i.sprite->color);
            mix(i.sprite->image.data(), i.sprite->image.size());
        }
        if (i.text) {
            mixValue(i.text->color);
            mixValue(i.text->size);
            mixValue(i.text->wrap);
            mix(i.text->text.data(), i.text->text.size());
        }
        if (i.burst) mixValue(i.burst->elapsed);
    }
    return h;
}

bool SdlWorldRenderer::draw(const World& world, uint64_t nowMs, bool onlyIfChanged) {
    int ow = 1, oh = 1;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    box_ = SdlLetterbox(ow, oh);
    pictures_.setStore(&world.pictures());
    collect(world);
    uint64_t sig = signature();
    if (onlyIfChanged && sig == lastSignature_) return false;
    lastSignature_ = sig;

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_);
    SDL_Rect picture{box_.x(), box_.y(), box_.width(), box_.height()};
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderFillRect(renderer_, &picture);
    // nothing of the world spills onto the bars; the screen-space UI may
    bool clipped = false;
    for (const Item& item : items_) {
        if (bool clip = !item.onCanvas; clip != clipped) {
            clipped = clip;
            SDL_RenderSetClipRect(renderer_, clip ? &picture : nullptr);
        }
        if (item.sprite) drawSprite(item);
        else if (item.text) drawText(item, nowMs);
        else if (item.burst) drawBurst(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.sweep(nowMs);
    return true;
}

void SdlWorldRenderer::drawSprite(const Item& item) {
    const Sprite& s = *item.sprite;
    float ppu = box_.pixelsPerUnit();
    float w = std::abs(s.size.x * item.scale.x) * ppu, h = std::abs(s.size.y * item.scale.y) * ppu;
    if (w < 0.5f || h < 0.5f || s.color.a == 0) return;
    // rasterised at its own size at least, so growing from nothing does not rasterise every step
    int rw = int(std::ceil(std::max(w, std::abs(s.size.x) * ppu)));
    int rh = int(std::ceil(std::max(h, std::abs(s.size.y) * ppu)));
    auto pic = pictures_.get(s.image, rw, rh);
    if (!pic.texture) return;
    Vec2 c = box_.toPixels(item.position);
    SDL_FRect dst{c.x - w / 2, c.y - h / 2, w, h};
    tint(pic.texture, s.color, pic.base, item.alpha);
    SDL_RenderCopyExF(renderer_, pic.texture, nullptr, &dst, 0, nullptr, flipFor(item.scale));
}

void SdlWorldRenderer::drawText(const Item& item, uint64_t nowMs) {
    const Text& t = *item.text;
    float ppu = box_.pixelsPerUnit();
    int px = int(std::lround(t.size * ppu));
    int wrapPx = t.wrap ? std::max(1, int(std::lround(t.wrapWidth * ppu))) : 0;
    bool centred = t.align == Text::Align::Center;
    auto r = texts_.get(t.text, px, t.bold, wrapPx, centred, nowMs);
    if (!r.texture || t.color.a == 0) return;
    // rendered at the unscaled size; a label shrinks with its button
    float w = float(r.width) * std::abs(item.scale.x), h = float(r.height) * std::abs(item.scale.y);
    Vec2 c = box_.toPixels(item.position);
    SDL_FRect dst{centred ? c.x - w / 2 : c.x, c.y - h / 2, w, h};
    tint(r.texture, t.color, Color{}, item.alpha);
    SDL_RenderCopyExF(renderer_, r.texture, nullptr, &dst, 0, nullptr, flipFor(item.scale));
}

void SdlWorldRenderer::drawBurst(const Item& item) {
    const ParticleBurst& b = *item.burst;
    if (b.lifetime <= 0 || b.elapsed < 0 || b.elapsed >= b.lifetime || b.count <= 0) return;
    float f = b.elapsed / b.lifetime;
    float ppu = box_.pixelsPerUnit();
    float scale = (std::abs(item.scale.x) + std::abs(item.scale.y)) / 2;
    float size = b.particleSize * scale * ppu * (1 - 0.35f * f);
    if (size < 0.5f) return;
    int need = int(std::ceil(b.particleSize * ppu));
    auto pic = pictures_.get(b.image, need, need);
    SDL_Texture* tex = pic.standIn || !pic.texture ? pictures_.softDisc() : pic.texture;
    if (!tex) return;
    tint(tex, b.color, Color{}, item.alpha * (1 - f));
    // eases out: quick at first, slowing as it fades
    float travelled = b.speed * b.elapsed * (1 - 0.4f * f);
    float turn = unit(b.seed, 0, 7) * 2 * std::numbers::pi_v<float>;
    for (int i = 0; i < b.count; ++i) {
        auto k = unsigned(i);
        float angle = turn + (float(i) + 0.8f * (unit(b.seed, k, 1) - 0.5f)) / float(b.count) * 2 * std::numbers::pi_v<float>;
        float reach = travelled * (0.55f + 0.45f * unit(b.seed, k, 2));
        Vec2 p = box_.toPixels(item.position + Vec2{std::cos(angle), std::sin(angle)} * reach);
        SDL_FRect dst{p.x - size / 2, p.y - size / 2, size, size};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
}
