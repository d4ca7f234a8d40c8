#pragma once
#include <cstdint>
#include <vector>

#include "engine/sdl/SdlLetterbox.h"
#include "engine/sdl/SdlPictureCache.h"
#include "engine/sdl/SdlTextCache.h"

class World;
class GameObject;
class Sprite;
class Text;
class ParticleBurst;

// Draws a world into one SDL renderer: the design picture letter-boxed into the output, sprites,
// text and particle bursts by sorting order, faded by their alpha groups. The window and the
// offscreen screenshots share it, so both show the same picture.
class SdlWorldRenderer {
public:
    explicit SdlWorldRenderer(SDL_Renderer* renderer);

    // Clears and draws the whole output; the caller presents. `nowMs` ages the text cache. With
    // `onlyIfChanged`, a picture identical to the last one drawn is not drawn again (false).
    bool draw(const World& world, uint64_t nowMs, bool onlyIfChanged = false);

    const SdlLetterbox& letterbox() const { return box_; }
    SdlPictureCache& pictures() { return pictures_; }
    SdlTextCache& texts() { return texts_; }

    // How much a held button shrinks.
    static constexpr float kHeldScale = 0.93f;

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
    void collect(const World& world);
    uint64_t signature() const;
    void drawSprite(const Item& item);
    void drawText(const Item& item, uint64_t nowMs);
    void drawBurst(const Item& item);

    SDL_Renderer* renderer_;
    SdlLetterbox box_{1, 1};
    SdlPictureCache pictures_;
    SdlTextCache texts_;
    std::vector<Item> items_;
    uint64_t lastSignature_ = 0;
};
