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
    // Goes up with every release, so a renderer knows when to let go of textures.
    long releases() const { return releases_; }
    static bool isStoreName(const std::string& image);

private:
    std::map<std::string, std::shared_ptr<const RgbaImage>> pictures_;
    long releases_ = 0;
};
