/*
 * Keeps one text in a data file and its version in the stored settings. update skips a version
 * already remembered; otherwise replace checks the text, writes the file and then records the
 * version. isCurrent looks at the setting alone, so a remembered version does not prove that load
 * will find a usable file.
 */
#include "engine/storage/VersionedCache.h"

#include <cstdint>
#include <cstdio>

#include "engine/storage/DataFile.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"

VersionedCache::VersionedCache(std::string file, std::string versionKey, size_t maxBytes, Check check)
    : file_(std::move(file)), versionKey_(std::move(versionKey)), maxBytes_(maxBytes), check_(std::move(check)) {}

std::string VersionedCache::storedForm(const std::string& version) {
    if (version.size() <= kMaxStoredVersion) return version;
    uint64_t h = 14695981039346656037ull;  // 64-bit FNV-1a
    for (unsigned char c : version) h = (h ^ c) * 1099511628211ull;
    char tag[48];
    // A 100-byte version becomes "#", 16 hex digits and "-100", 21 characters in all. The length
    // helps tell apart versions whose hashes collide.
    std::snprintf(tag, sizeof tag, "#%016llx-%zu", (unsigned long long)h, version.size());
    return tag;
}

bool VersionedCache::isCurrent(const std::string& version) const {
    return StoredSettings::getString(versionKey_) == storedForm(version);
}

bool VersionedCache::update(const std::string& text, const std::string& version) {
    if (isCurrent(version)) return false;
    return replace(text, version);
}

bool VersionedCache::replace(const std::string& text, const std::string& version) {
    // An empty check accepts any text.
    if (check_ && !check_(text)) {
        Log::line("not caching " + file_ + ": it does not pass its check");
        return false;
    }
    if (!DataFile::write(file_, text.data(), text.size())) return false;
    StoredSettings::setString(versionKey_, storedForm(version));
    return true;
}

bool VersionedCache::load(std::string& text) const {
    std::string cached, error;
    if (!DataFile::exists(file_)) return false;
    if (!DataFile::readText(file_, cached, maxBytes_, error)) {
        Log::line("cached " + file_ + " unreadable (" + error + ")");
        return false;
    }
    if (check_ && !check_(cached)) {
        Log::line("cached " + file_ + " does not pass its check");
        return false;
    }
    // The caller's text changes only on success.
    text = std::move(cached);
    return true;
}
