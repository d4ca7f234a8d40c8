#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/pictures/Pictures.h"
#include "engine/pictures/RgbaImage.h"
#include "engine/core/Vec2.h"

// Pictures made at run time (downloaded, read from the cache) that a Sprite draws by name, as it
// draws a resource path. Every add gets a name of its own, never used again, so a renderer's
// texture for a name never goes stale.
//
// What it holds stays small: each picture is decoded no bigger than its slot is drawn on a
// 1920 x 1080 window (limitsFor), and all of them together (the promo panel's 31 and the ad
// creatives) within kBudgetBytes of pixels. Bigger windows draw them scaled up.
class PictureStore {
public:
    static constexpr float kPixelsPerUnit = 108;  // 1080 pixels for the 10 world units of height
    static constexpr size_t kBudgetBytes = 24u << 20;
    // The limits for a picture drawn `slot` world units big: scaled down to fit it on decode.
    static Pictures::Limits limitsFor(Vec2 slot, Pictures::Limits limits = {});

    // The name for Sprite::image, "bytes:" and a number; empty when the picture would take the
    // store past its budget (a failed picture, then).
    std::string add(RgbaImage picture);
    const RgbaImage* find(const std::string& name) const;
    void release(const std::string& name);
    size_t size() const { return pictures_.size(); }
    // The decoded bytes held.
    size_t bytes() const { return bytes_; }
    // Goes up with every release, so a renderer knows when to let go of textures.
    long releases() const { return releases_; }
    static bool isStoreName(const std::string& image);

private:
    std::map<std::string, std::shared_ptr<const RgbaImage>> pictures_;
    size_t bytes_ = 0;
    long releases_ = 0;
};
