#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/RgbaImage.h"

// Pictures made at run time (downloaded, read from the cache) that a Sprite draws by name, as it
// draws a resource path. Every add gets a name of its own, never used again, so a renderer's
// texture for a name never goes stale.
class PictureStore {
public:
    // The name for Sprite::image, "bytes:" and a number.
    std::string add(RgbaImage picture);
    const RgbaImage* find(const std::string& name) const;
    void release(const std::string& name);
    size_t size() const { return pictures_.size(); }
    static bool isStoreName(const std::string& image);

private:
    std::map<std::string, std::shared_ptr<const RgbaImage>> pictures_;
};
