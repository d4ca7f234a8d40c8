#pragma once
#include <cstddef>
#include <functional>
#include <string>

// A downloaded file kept in the data folder, its version remembered in the stored settings.
// Only text that passes the owner's check is written, and the version is remembered only once
// the file is safely written: a failed write (a full disk, a read-only folder) leaves the old
// version, so the file is fetched and written again on a later start. A cached copy that does
// not read or pass the check counts as absent.
class VersionedCache {
public:
    using Check = std::function<bool(const std::string& text)>;
    VersionedCache(std::string file, std::string versionKey, size_t maxBytes, Check check);

    // How a version is remembered: a short one as it is, a longer one by a hash, so that a
    // version string of any size keeps the stored settings small.
    static std::string storedForm(const std::string& version);
    static constexpr size_t kMaxStoredVersion = 64;

    // The remembered version is this one.
    bool isCurrent(const std::string& version) const;
    // Writes `text` unless `version` is the remembered one; true when it was written.
    bool update(const std::string& text, const std::string& version);
    // Writes `text` whatever the remembered version says; true when it was written.
    bool replace(const std::string& text, const std::string& version);
    // The cached text, when there is one that reads and passes the check.
    bool load(std::string& text) const;

    const std::string& file() const { return file_; }

private:
    std::string file_, versionKey_;
    size_t maxBytes_;
    Check check_;
};
