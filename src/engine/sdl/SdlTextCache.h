#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

// Text as white textures of one renderer (tinted when drawn), in the children's font. Entries
// not drawn for a few seconds are dropped, so changing scores do not pile up.
class SdlTextCache {
public:
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t id = 0;  // what the texture holds (SdlTextureId)
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // `pixels` is the font size; `wrapPixels` 0 breaks lines only at '\n'.
    Rendered get(const std::string& text, int pixels, bool bold, int wrapPixels, bool centred, uint64_t nowMs);
    // Forgets what was not drawn since `nowMs` minus the keep time.
    void sweep(uint64_t nowMs);
    // Forgets what was not drawn at `nowMs` itself (the old scene's text, after a scene change).
    void forgetUndrawn(uint64_t nowMs);
    size_t size() const { return entries_.size(); }

    // Whether the game's font (or its fallback) has a glyph for every character of `utf8`.
    static bool canShow(const std::string& utf8);
    static constexpr uint64_t kKeepMs = 4000;

private:
    using Key = std::tuple<std::string, int, bool, int, bool>;
    struct Entry {
        Rendered rendered;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(int face, int pixels);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    // One open font a face, set to the size of the text being rendered: a font for every size
    // drawn held 50 KB each of shaping tables and glyphs.
    static constexpr int kFaceCount = 4;
    TTF_Font* faces_[kFaceCount] = {};
    bool faceTried_[kFaceCount] = {};
    int faceSize_[kFaceCount] = {};
    uint64_t lastSweep_ = 0;
};
