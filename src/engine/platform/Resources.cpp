/*
 * Builds asset file paths under one root folder, taken from the environment or else from the
 * build's default until setRoot replaces it.
 */
#include "engine/platform/Resources.h"

#include <cstdlib>
#include <filesystem>

namespace {
std::string& rootFolder() {
    // Runs once, at the first use, so a later change to the environment variable has no effect.
    static std::string folder = [] {
        if (const char* env = std::getenv("BRIGHTOWL_ASSETS")) return std::string(env);
        return std::string(BRIGHTOWL_ASSET_DIR);
    }();
    return folder;
}
}  // namespace

void Resources::setRoot(const std::string& folder) { rootFolder() = folder; }
const std::string& Resources::root() { return rootFolder(); }

std::string Resources::file(const std::string& path, const std::string& extension) {
    return rootFolder() + "/" + path + extension;
}

bool Resources::exists(const std::string& path, const std::string& extension) {
    std::error_code ec;
    // With an error code passed in, a path that cannot be examined gives false instead of an
    // exception.
    return std::filesystem::is_regular_file(file(path, extension), ec);
}
