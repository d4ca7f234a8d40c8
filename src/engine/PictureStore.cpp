#include "engine/PictureStore.h"

namespace {
constexpr const char* kPrefix = "bytes:";
long nextNumber = 1;  // shared by every world, so no two renderers ever see one name twice
}  // namespace

std::string PictureStore::add(RgbaImage picture) {
    std::string name = kPrefix + std::to_string(nextNumber++);
    pictures_[name] = std::make_shared<const RgbaImage>(std::move(picture));
    return name;
}

const RgbaImage* PictureStore::find(const std::string& name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : it->second.get();
}

void PictureStore::release(const std::string& name) {
    if (pictures_.erase(name)) ++releases_;
}

bool PictureStore::isStoreName(const std::string& image) { return image.rfind(kPrefix, 0) == 0; }
