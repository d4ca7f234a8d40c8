/*
 * Keeps decoded pictures in memory under generated names and refuses one that would take the total
 * past the budget. The byte count rises in add and falls in release by the same picture's size, so
 * it matches what the map holds. Nothing is evicted here: room comes back only through release.
 */
#include "engine/pictures/PictureStore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace {
constexpr const char* kPrefix = "bytes:";
long nextNumber = 1;  // shared by every world, so no two renderers ever see one name twice
}  // namespace

Pictures::Limits PictureStore::limitsFor(Vec2 slot, Pictures::Limits limits) {
    // Rounded up and at least 1, because Pictures::decode takes a fit of 0 as no scaling; a slot
    // 2.5 units wide gives 270 pixels.
    limits.fitWidth = std::max(1, int(std::ceil(slot.x * kPixelsPerUnit)));
    limits.fitHeight = std::max(1, int(std::ceil(slot.y * kPixelsPerUnit)));
    return limits;
}

std::string PictureStore::add(RgbaImage picture) {
    if (bytes_ + picture.rgba.size() > kBudgetBytes) {
        Log::line("picture of " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                  " not kept: run-time pictures are at their budget");
        return "";
    }
    std::string name = kPrefix + std::to_string(nextNumber++);
    // Counted before the move below, which takes the pixels out of `picture`.
    bytes_ += picture.rgba.size();
    pictures_[name] = std::make_shared<const RgbaImage>(std::move(picture));
    return name;
}

const RgbaImage* PictureStore::find(const std::string& name) const {
    auto it = pictures_.find(name);
    // The store keeps ownership, so the pointer must not be used after this name is released.
    return it == pictures_.end() ? nullptr : it->second.get();
}

void PictureStore::release(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) return;
    bytes_ -= it->second->rgba.size();
    pictures_.erase(it);
    ++releases_;
}

bool PictureStore::isStoreName(const std::string& image) { return image.rfind(kPrefix, 0) == 0; }
