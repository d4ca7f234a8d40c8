/*
 * Turns strings into textures and hands the same texture back for as long as the string keeps
 * being drawn. A request is looked up by text, size, weight, wrapping and alignment; on a miss a
 * face is picked by checking that it has the text's characters, and the string is rendered and
 * stored. Font paths are found once per process, while open fonts and textures belong to each
 * cache. Each lookup stamps its entry with the caller's time, and the clean-up methods compare
 * against those stamps, so all times must come from one clock.
 */
#include "engine/sdl/SdlTextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/sdl/SdlTextureId.h"

namespace {
// Faces: the children's font, regular and bold, then a wide-coverage fallback for characters it lacks.
enum Face { kRegular, kBold, kFallbackRegular, kFallbackBold, kFaces };

struct FaceFile {
    const char* resource;  // a copy shipped with the game wins over the system's
    const char* system;
};
// Indexed by Face, so the rows must stay in the enum's order.
constexpr FaceFile kFaceFiles[kFaces] = {
    {"fonts/Andika-Regular", "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"},
    {"fonts/Andika-Bold", "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"},
    {"fonts/DejaVuSans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"fonts/DejaVuSans-Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

// The first of a face's files that is there: opened from the file, FreeType reads what it needs
// of it as glyphs are drawn instead of holding the whole file.
const std::string& facePath(int face) {
    static std::string path[kFaces];
    static bool tried[kFaces] = {};
    // Marked before the search, so a missing font is logged once and not looked for again.
    if (!tried[face]) {
        tried[face] = true;
        // Opening at the end makes tellg() the file's size, so an empty file is passed over.
        for (const std::string& p : {Resources::file(kFaceFiles[face].resource, ".ttf"), std::string(kFaceFiles[face].system)})
            if (std::ifstream file{p, std::ios::binary | std::ios::ate}; file && file.tellg() > 0) {
                path[face] = p;
                break;
            }
        if (path[face].empty()) Log::line(std::string("font not found: ") + kFaceFiles[face].system);
    }
    return path[face];
}

TTF_Font* openFace(int face, int pixels) {
    const std::string& path = facePath(face);
    if (path.empty()) return nullptr;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    return TTF_OpenFont(path.c_str(), pixels);
}

// The lead byte gives the length and each following byte adds six bits: C3 A9 gives 3, then 3 * 64
// + 41 = 233, which is é.
std::vector<Uint32> codepoints(const std::string& s) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        Uint32 cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

bool covers(TTF_Font* f, const std::vector<Uint32>& cps) {
    if (!f) return false;
    // Control characters such as '\n' have no glyph to look for and are skipped.
    for (Uint32 cp : cps)
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(f, cp)) return false;
    return true;
}
}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// The renderer must still exist here, since destroying it frees its textures too.
SdlTextCache::~SdlTextCache() {
    for (auto& [k, e] : entries_)
        if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    for (TTF_Font* f : faces_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* SdlTextCache::font(int face, int pixels) {
    static_assert(kFaceCount == kFaces);
    if (!faceTried_[face]) {
        faceTried_[face] = true;
        faces_[face] = openFace(face, pixels);
        faceSize_[face] = pixels;
    }
    TTF_Font* f = faces_[face];
    if (f && faceSize_[face] != pixels) {
        // On failure the recorded size stays as it was, so the next call tries again.
        if (TTF_SetFontSize(f, pixels) != 0) return nullptr;
        faceSize_[face] = pixels;
    }
    return f;
}

SdlTextCache::Rendered SdlTextCache::get(const std::string& text, int pixels, bool bold, int wrapPixels, bool centred,
                                         uint64_t nowMs) {
    if (text.empty() || pixels < 1) return {};
    // The entry goes in before rendering, so a text that fails stays as an empty result and is not
    // retried until it is dropped.
    auto [it, fresh] = entries_.try_emplace(Key{text, pixels, bold, wrapPixels, centred});
    it->second.lastUsed = nowMs;
    if (!fresh) return it->second.rendered;

    int face = bold ? kBold : kRegular;
    TTF_Font* f = font(face, pixels);
    auto cps = codepoints(text);
    if (!covers(f, cps)) {
        // Fallbacks sit two places after their main faces: bold 1 becomes 3.
        TTF_Font* other = font(face + kFallbackRegular, pixels);
        // One face draws the whole string. If neither covers it, the main face is kept, gaps
        // included, unless it did not open.
        if (covers(other, cps) || !f) f = other;
    }
    if (!f) {
        static bool told = false;
        if (!told) Log::line("no font to draw text with");
        told = true;
        return {};
    }
    TTF_SetFontWrappedAlign(f, centred ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_LEFT);
    // A negative width is raised to 0 first, as the unsigned cast would make it huge.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(std::max(wrapPixels, 0)));
    if (!s) return {};
    Rendered r{SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h, newTextureId()};
    SDL_FreeSurface(s);
    if (r.texture) {
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
    }
    it->second.rendered = r;
    return r;
}

void SdlTextCache::sweep(uint64_t nowMs) {
    if (nowMs - lastSweep_ < 500) return;
    lastSweep_ = nowMs;
    std::erase_if(entries_, [&](auto& kv) {
        // An entry last used at 1000 survives a sweep at 4999 and goes at 5000.
        if (nowMs - kv.second.lastUsed < kKeepMs) return false;
        if (kv.second.rendered.texture) SDL_DestroyTexture(kv.second.rendered.texture);
        return true;
    });
}

// Call it after the new scene has asked for its text with this same `nowMs`, or that text goes
// too.
void SdlTextCache::forgetUndrawn(uint64_t nowMs) {
    std::erase_if(entries_, [&](auto& kv) {
        if (kv.second.lastUsed >= nowMs) return false;
        if (kv.second.rendered.texture) SDL_DestroyTexture(kv.second.rendered.texture);
        return true;
    });
}

bool SdlTextCache::canShow(const std::string& utf8) {
    auto cps = codepoints(utf8);
    for (int face : {kRegular, kFallbackRegular}) {
        // Being static, this has no open faces to borrow, so it opens and closes its own; the size
        // does not affect which glyphs exist.
        TTF_Font* f = openFace(face, 32);
        bool ok = covers(f, cps);
        if (f) TTF_CloseFont(f);
        if (ok) return true;
    }
    return false;
}
